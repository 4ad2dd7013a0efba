/*
 * Builds the node tree of one skill's cut-in inside a band. BuildSkillCutIn hides the band, lays a
 * scene with its backdrop over it and passes both to a builder picked by skill index. That builder
 * adds the cut-in component to the band and hands it pointers to the nodes it has made, then the
 * cover is laid over the scene.
 */
#include <fmt/format.h>

#include "defence/skill_cut_in.h"
#include "widgets/basics.h"

namespace tavern {
namespace {

using namespace widgets;

// A picture that can be moved about `place`, which counts from the middle of `parent`.
Node& Layer(Node& parent, const char* sprite, Vec2 place = {}) {
    // The outer node keeps the place and the inner one is returned, so a layer can be moved from
    // zero without knowing where it was put.
    Node& layer = parent.AddChild("Place").At(place).AddChild("Layer");
    Picture(layer, sprite);
    return layer;
}

Image& SpeedLines(Node& parent, const char* sprite) {
    return Picture(parent.AddChild("Lines").Fill({.top = 10, .bottom = 10}), sprite, Image::Fit::tiled);
}

Node& SkillName(Node& parent, const char* key, Vec2 place, Vec2 size) {
    Node& name = parent.AddChild("Place").At(place).AddChild("Name").Sized(size);
    name.rotation = -4;
    Text(name, Tr(key), {.size = 52, .color = theme::kCream, .outline = true, .wrap = true});
    return name;
}

SkillCutIn& AutoTap(Node& band, Node& scene) {
    constexpr float kHandHeight = 360;
    auto& self = band.Add<Skill1CutIn>();
    self.scene = &scene;
    self.line = &SpeedLines(scene, "cutin/lines_down");
    Node& holder = scene.AddChild("Hands").At({-145, 0});
    // The hands are laid out for a band 360 high and shrink or grow with the real one: a height of
    // 180 gives a scale of 0.5. The band must have its size by now, as the scale is worked out
    // only here.
    holder.scale = Vec2{1, 1} * (band.Size().y / kHandHeight);
    self.handParent = &holder.AddChild("Shaken");
    self.hand = &Layer(*self.handParent, "cutin/hand");
    self.nameT = &SkillName(scene, "S008_Name", {150, 0}, {300, 160});
    return self;
}

SkillCutIn& TapIncome(Node& band, Node& scene) {
    auto& self = band.Add<Skill2Cutin>();
    self.hotteokT = &Layer(scene, "cutin/hotteok", {0, 68});
    self.saltT = &Layer(scene, "cutin/sprinkle", {0, -52});
    self.velkaT = &Layer(scene, "cutin/velka_2", {125, 0});
    self.nameT = &SkillName(scene, "S009_Name", {-180, 0}, {240, 220});
    return self;
}

SkillCutIn& Facilities(Node& band, Node& scene) {
    auto& self = band.Add<Skill3CutIn>();
    self.lineT = &SpeedLines(scene, "cutin/lines_across");
    self.buildT = &Layer(scene, "cutin/works", {160, -6});
    self.velkaT = &Layer(scene, "cutin/velka_3", {-150, 0});
    // Hangs from the figure's layer, so its place counts from there and it moves along with the
    // figure.
    self.twinkleT = &Layer(*self.velkaT, "cutin/twinkle", {100, -90});
    self.nameT = &SkillName(scene, "S010_Name", {70, 104}, {460, 76});
    return self;
}

SkillCutIn& Staff(Node& band, Node& scene) {
    auto& self = band.Add<Skill4Cutin>();
    self.scrollLineT = &SpeedLines(scene, "cutin/lines_across");
    self.velkaT = &Layer(scene, "cutin/velka_4");
    self.lineT = &Layer(*self.velkaT, "cutin/flash", {0, 10});
    // Only the sprite names are stored; the eyes' picture itself starts without a sprite.
    for (size_t i = 0; i < self.eyes.size(); ++i) self.eyes[i] = fmt::format("cutin/eyes_{}", i);
    self.eyesI = &Picture(self.velkaT->AddChild("Eyes"));
    self.eyebrowT = &Layer(*self.velkaT, "cutin/eyebrows");
    self.circleT = &Layer(scene, "cutin/ring");
    self.nameT = &SkillName(scene, "S011_Name", {0, 112}, {560, 76});
    return self;
}

}  // namespace

SkillCutIn& BuildSkillCutIn(Node& band, int skill) {
    // The order is the skill index, which counts from 0 while the band art counts from 1: skill 0
    // runs AutoTap over "cutin/band_1". An index outside the table makes `at` throw.
    static constexpr std::array kScenes = {AutoTap, TapIncome, Facilities, Staff};
    band.Hidden().clips = true;
    Node& scene = band.AddChild("Scene").Fill();
    Picture(scene, fmt::format("cutin/band_{}", skill + 1), Image::Fit::stretch);
    SkillCutIn& self = kScenes.at(skill)(band, scene);
    // A child of the band and not of the scene, so moving the scene leaves the cover in place.
    self.coverI = &Panel(band.AddChild("Cover").Fill(), theme::kWhite, 0);
    return self;
}

}  // namespace tavern
