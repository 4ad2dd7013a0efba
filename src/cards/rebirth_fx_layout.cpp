/*
 * Builds the rebirth scene and the camera move that plays in it. PondApproach animates the pond,
 * flower, light and emblem when the pond is shown, while RebirthFX fades the veils in a sequence
 * of its own. The two share no clock, so a change to the times in one calls for a matching change
 * in the other.
 */
#include "cards/rebirth_fx.h"
#include "cards/rebirth_scenery.h"
#include "widgets/buttons.h"
#include "widgets/motions.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

using namespace widgets;

// The camera's move: the pond fades in and draws nearer all the while, and the flower's light swells with the
// music.
class PondApproach : public ShownMotion {
public:
    Node* sky = nullptr;
    Node* flower = nullptr;
    Node* light = nullptr;
    Node* emblem = nullptr;
    ParticleSystem* burst = nullptr;

private:
    // Times count from the moment of showing. The light swells from 2.6 to 5 seconds, when the
    // white veil is also full if both sequences start together. The emblem settles at 4.8 + 1.7 =
    // 6.5, just as the black veil begins to fade in.
    Tween Make() override {
        return tween::Sequence(*this)
            .Insert(0, tween::Fade(node(), 1, 0.5).From(0))
            .Insert(0, tween::Scale(*sky, 1.12f, 5).From(1).SetEase(Ease::inOutSine))
            .Insert(0, tween::Scale(*flower, 1.05f, 5).From(0.62f).SetEase(Ease::inOutSine))
            .Insert(2.6, tween::Scale(*light, 16, 2.4).From(0).SetEase(Ease::inCubic))
            .InsertCallback(2.3, [this] { burst->Play(); })
            .Insert(4.8, tween::Fade(*emblem, 1, 0.6).From(0))
            .Insert(4.8, tween::Scale(*emblem, 1, 1.7).From(0.6f).SetEase(Ease::outCubic));
    }
};

// Rings that spread over the water from under the leaf.
void AddRipples(Node& flower) {
    Node& water = flower.AddChild("Ripples").At({0, 8});
    // Squashes the round rings into ellipses that lie flat on the water: 620 wide becomes 186
    // high.
    water.scale = {1, 0.3f};
    water.Add<ParticleSystem>(ParticleSettings{
        .sprites = {"fx/ring"},
        .rate = 1.6f,
        .looping = true,
        .playOnEnable = true,
        .lifetime = {2.4f},
        .speed = {0},
        .size = {620},
        .endScale = 2.4f,
        .colors = {theme::kCream.WithAlpha(0.4f)},
        .fadeOut = 0.9f,
    });
}

ParticleSystem& AddPetalBurst(Node& node) {
    // Starts from the Sparkles preset and replaces the settings that differ for petals.
    ParticleSystem& burst = Sparkles(node, 70, 520);
    burst.settings.sprites = {"fx/petal", "fx/petal", "fx/sparkle"};
    burst.settings.colors = {};
    burst.settings.lifetime = {1.6f, 2.6f};
    burst.settings.speed = {250, 950};
    burst.settings.drag = 1.6f;
    burst.settings.size = {26, 56};
    return burst;
}

Node& AddVeil(Node& parent, const char* name, Color color) {
    Node& veil = parent.AddChild(name).Fill();
    Panel(veil, color, 0);
    // Starts clear; RebirthFX raises the alpha to 1.
    veil.alpha = 0;
    return veil;
}

}  // namespace

RebirthFX& BuildRebirthFX(Node& layer) {
    Node& root = layer.AddChild("RebirthFX").Hidden().Fill();
    auto& self = root.Add<RebirthFX>();
    BlockTouches(root);

    Node& pond = root.AddChild("Pond").Fill();
    auto& approach = pond.Add<PondApproach>();
    approach.sky = &pond.AddChild("Sky").Fill();
    Picture(*approach.sky, "rebirth/sky", Image::Fit::cover);
    // The ripples, burst, lotus and light hang from this node, so they grow with it. The light
    // ends at 16 * 1.05 = 16.8 times its size.
    Node& flower = pond.AddChild("Flower").Pin({0.5f, 0.74f}, {}, {});
    approach.flower = &flower;
    AddRipples(flower);
    approach.burst = &AddPetalBurst(flower.AddChild("Burst").At({0, -220}));
    BloomingLotus(flower.AddChild("Lotus"), 0.5, 2.9);
    approach.light = &flower.AddChild("Light").At({0, -230});
    Image& glow = Picture(*approach.light, "fx/glow");
    glow.color = theme::kAmber;
    glow.blend = Blend::additive;
    Node& air = pond.AddChild("Petals").Fill();
    // Keeps the petals' area to the lower 55% of the pond.
    air.anchorMin.y = 0.45f;
    RisingPetals(air, 16, 240);

    self.white = &AddVeil(root, "White", theme::kCream);
    // A child of the white veil, so it lies on the white and under the black.
    approach.emblem = &self.white->AddChild("Emblem").Sized({320, 210});
    Picture(*approach.emblem, "rebirth/lotus_3");
    self.black = &AddVeil(root, "Black", theme::kBar);

    // Added after both veils, so that they do not cover it.
    self.skipBtn = &root.AddChild("Skip").Pin(anchor::bottomRight, {-24, -48}, {170, 66});
    TextButton(*self.skipBtn, Tr("Dialog_Skip"), Tone::plain, [&self] { self.SkipRebirth(); });
    return self;
}

}  // namespace tavern
