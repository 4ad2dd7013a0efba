/*
 * Builds the scene behind the fight, from the sky down to the flag, and leaves its moving parts
 * with the components that drive them. BuildBackdrop adds the layers from far to near, since the
 * day pictures stay on at night and are merely covered by the night ones added after them.
 * BgAnimate receives the clouds, the flag and the night layers, while FeverIngameEffect receives
 * the fever sky, its particles and the glow. The backdrop, scenery and fieldEffects nodes of
 * hub.screen must exist before the call.
 */
#include "defence/battle_layouts.h"
#include "defence/bg_animate.h"
#include "defence/fever_ingame_effect.h"
#include "flow/game_manager.h"
#include "widgets/basics.h"
#include "widgets/motions.h"

namespace tavern {
namespace {

// The backdrops reach past the field, to cover every screen shape and camera move.
constexpr float kLeft = -180;
// Together with kLeft this spans x from -180 to 820.
constexpr float kWidth = 1000;
constexpr Rect kSky{kLeft, -270, kWidth, 500};
constexpr Rect kClouds{kLeft, -90, kWidth, 260};
constexpr Rect kHills{kLeft, 80, kWidth, 150};
// Starts at 200, while the sky and the hills end at 230, so the strips overlap by 30 and leave no
// gap.
constexpr Rect kYard{kLeft, 200, kWidth, 250};
// Among the scenery, the ground is below this and the buildings are above it.
constexpr int kOnTheGround = -1;
constexpr int kBeforeTheTavern = 100;

Node& Area(Node& parent, const char* name, const Rect& area) {
    return parent.AddChild(name).Box(area.x, area.y, area.w, area.h);
}

Image& Layer(Node& parent, const char* name, const char* sprite, const Rect& area) {
    return widgets::Picture(Area(parent, name, area), sprite, Image::Fit::stretch);
}

ParticleSystem& SpeedLines(Node& node) {
    return node.Add<ParticleSystem>(ParticleSettings{
        .sprites = {"fx/streak"},
        .looping = true,
        .lifetime = {0.35f, 0.6f},
        .speed = {700, 1200},
        .angle = {180},
        .faceMotion = true,
        .size = {70, 150},
        .colors = {theme::kCream.WithAlpha(0.5f), theme::kLantern.WithAlpha(0.5f)},
        .fadeIn = 0.25f,
    });
}

ParticleSystem& Petals(Node& node) {
    return node.Add<ParticleSystem>(ParticleSettings{
        .sprites = {"fx/petal", "fx/heart", "fx/sparkle"},
        .looping = true,
        .lifetime = {0.8f, 1.3f},
        .speed = {220, 460},
        .angle = {160, 185},
        .rotation = {0, 360},
        .spin = {-260, 260},
        .size = {12, 24},
        .fadeIn = 0.15f,
    });
}

// y grows downwards, so angles from -120 to -70 send the wisps up.
void GhostLights(Node& node) {
    node.Add<ParticleSystem>(ParticleSettings{
        .sprites = {"fx/wisp"},
        .rate = 5,
        .looping = true,
        .playOnEnable = true,
        .lifetime = {2.5f, 4},
        .speed = {18, 45},
        .angle = {-120, -70},
        .size = {14, 30},
        .colors = {theme::kWhite.WithAlpha(0.7f)},
        .fadeIn = 0.25f,
        .fadeOut = 0.4f,
    });
}

void BuildFeverSky(GameManager& hub) {
    Node& sky = *hub.screen.backdrop;
    auto& self = sky.Add<FeverIngameEffect>();
    self.bg = &Layer(sky, "Fever", "field/fever", kSky);
    self.bg->node().Hidden();
    // Hidden and transparent at once: showing the node is not enough, the alpha has to be raised
    // as well.
    self.bg->color.a = 0;
    const Rect wind{-40, -110, 900, 330};
    self.particles = {&SpeedLines(Area(sky, "SpeedLines", wind)), &Petals(Area(sky, "Petals", wind))};

    self.feverGra = &Area(*hub.screen.fieldEffects, "FeverGlow", {kLeft, 290, kWidth, 160}).Hidden();
    // Clear at the top and 0.4 at the lower edge, so the glow has no visible upper border.
    widgets::Panel(*self.feverGra, theme::kEmphasis.WithAlpha(0), 0).bottomColor =
        theme::kEmphasis.WithAlpha(0.4f);
    self.feverGra->Add<FadeIn>();
    hub.feverIngameEffect = &self;
}

}  // namespace

void BuildBackdrop(GameManager& hub) {
    Node& backdrop = *hub.screen.backdrop;
    Node& scenery = *hub.screen.scenery;
    auto& self = backdrop.Add<BgAnimate>();
    // Hides a layer and lists it for SetNight, which switches the whole list. A night layer that
    // bypasses this would stay as it was built.
    const auto atNight = [&self](Node& layer) -> Node& {
        return *self.nightLayers.emplace_back(&layer.Hidden());
    };

    Layer(backdrop, "Sky", "field/sky", kSky);
    atNight(Layer(backdrop, "NightSky", "field/sky_night", kSky).node());
    // Called here, between the skies and the clouds, so that the fever sky covers both skies but
    // not the clouds and hills.
    BuildFeverSky(hub);
    // Tiled because BgAnimate scrolls them through tileOffset. They have no night twin and are
    // tinted instead.
    self.clouds = &widgets::Picture(Area(backdrop, "Clouds", kClouds), "field/clouds", Image::Fit::tiled);
    Layer(backdrop, "Hills", "field/hills", kHills);
    atNight(Layer(backdrop, "NightHills", "field/hills_night", kHills).node());
    atNight(Layer(scenery, "NightVeil", "field/night_veil", kYard).node()).sortOrder = kOnTheGround;
    GhostLights(atNight(Area(*hub.screen.fieldEffects, "GhostLights", {300, 180, 450, 200})));

    // The pivot at the top edge makes the flag swing from where it hangs. IngameShopAnim moves the
    // same node but changes only its y, so it does not disturb the rotation.
    self.jumakObj = &Layer(scenery, "Flag", "field/sign", {256, 132, 44, 70}).node().Pivot(anchor::top);
    self.jumakObj->sortOrder = kBeforeTheTavern;
    self.jumakObj->Add<IngameShopAnim>();
    hub.bgAnimate = &self;
}

}  // namespace tavern
