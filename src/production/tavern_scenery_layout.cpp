/*
 * Builds the nodes that the scenery is drawn on: for each place in the table, a hidden picture in
 * the scenery layer and a hidden dust cloud in the effects layer. The wall gets a second picture
 * among the actors, and the ship gets its bob once its node exists.
 */
#include "flow/main_screen.h"
#include "production/tavern_scenery.h"
#include "widgets/basics.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

struct PartPlace {
    const char* name;
    Rect box;
    // Where its dust rises.
    Rect foot;
    Vec2 cameraMotion;
    bool hasBaseLook = false;
    int sortOrder = 0;
};

// The ship and the yard lie under the night's veil; the tavern's flag flies in front of everything here.
constexpr int kUnderVeil = -2;
// The names become the keys of `parts`, which are looked up by the text before an enhancement's
// `_`. Wall has to stay last, because the near wall takes its box from the end of the table.
constexpr PartPlace kPlaces[] = {
    {"Ship", {430, 24, 170, 140}, {450, 120, 130, 30}, {0.8, 1.2}, false, kUnderVeil},
    {"Ground", {-180, 200, 1000, 250}, {0, 240, 640, 130}, {1, 0}, true, kUnderVeil},
    {"A", {315, 92, 130, 140}, {335, 212, 90, 16}, {1, 1.3}},
    {"B", {440, 102, 90, 130}, {450, 212, 70, 16}, {1, 1.3}},
    {"C", {515, 112, 130, 120}, {530, 212, 100, 16}, {1, 1.3}},
    {"Jumak", {-8, 15, 300, 240}, {10, 226, 264, 24}, {-1, 0.8}, true},
    {"Wall", {255, 185, 100, 210}, {285, 240, 40, 145}, {-1, 0.2}, true},
};
// The actors are sorted by where their feet are.
constexpr int kNearWallFoot = 385;

Node& Place(Node& layer, const char* name, const Rect& box) {
    return layer.AddChild(name).Box(box.x, box.y, box.w, box.h);
}

// The picture stays hidden until BuildFirstUpgrade gives it a sprite, so a part without an owned
// look is empty.
Image* AddLook(Node& place) {
    return &widgets::Picture(place.AddChild("Look").Fill().Hidden());
}

Node& AddDust(Node& layer, const Rect& foot) {
    Node& dust = Place(layer, "Dust", foot).Hidden();
    // Larger feet get more puffs: the ship's 130 by 30 gives 10 + 160 / 16 = 20, and the ground's
    // 640 by 130 gives 10 + 48 = 58.
    const int count = 10 + static_cast<int>((foot.w + foot.h) / 16);
    dust.Add<ParticleSystem>(ParticleSettings{
        .sprites = {"fx/puff"},
        .burst = count,
        .playOnEnable = true,
        .lifetime = {0.6f, 1.1f},
        .speed = {40, 170},
        .angle = {-190, 10},
        .drag = 3,
        .rotation = {0, 360},
        .spin = {-60, 60},
        .size = {36, 70},
        .startScale = 0.6f,
        .endScale = 1.3f,
        .colors = {theme::kCream, theme::kPaper},
        .fadeOut = 0.6f,
    });
    widgets::Sparkles(dust.AddChild("Sparkles").Fill(), count).settings.playOnEnable = true;
    return dust;
}

}  // namespace

TavernScenery& BuildScenery(MainScreen& screen) {
    auto& self = screen.scenery->Add<TavernScenery>();
    for (const PartPlace& place : kPlaces) {
        Node& node = Place(*screen.scenery, place.name, place.box);
        node.sortOrder = place.sortOrder;
        self.parts[place.name] = {.images = {AddLook(node)},
                                  .dust = &AddDust(*screen.fieldEffects, place.foot),
                                  .cameraMotion = place.cameraMotion,
                                  .hasBaseLook = place.hasBaseLook};
    }
    // The bob moves the place and the drop moves the picture inside it, so the two motions do not
    // fight over one height.
    self.shipAnim = &screen.scenery->Find("Ship")->Add<ShipAnim>();

    Node& nearWall = Place(*screen.actors, "NearWall", std::rbegin(kPlaces)->box);
    nearWall.sortOrder = kNearWallFoot;
    self.parts["Wall"].images.push_back(AddLook(nearWall));
    return self;
}

}  // namespace tavern
