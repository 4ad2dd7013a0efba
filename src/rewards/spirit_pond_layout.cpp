/*
 * Builds the pond scene under the daily reward page and hands its nodes to the SpiritPond that
 * animates them. BuildPondScene adds the stage from back to front: the meadow, the dusk that
 * darkens it, the fireflies, the water, the axe and the prizes. BuildWater fills in the parts that
 * glow, splash or rise, and BuildPrize makes one bubble for each place. The page receives the
 * pond, the prizes and one spray for each prize. Where two motions meet, each has a node of its
 * own, so that they do not overwrite one another.
 */
#include <array>

#include "engine/animator.h"
#include "rewards/daily_layouts.h"
#include "rewards/daily_reward_obj.h"
#include "rewards/daily_reward_popup.h"
#include "rewards/spirit_pond.h"
#include "widgets/buttons.h"
#include "widgets/motions.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

using namespace widgets;

// From the middle of the screen.
constexpr Vec2 kPondPlace{0, 84};
// SpiritPond::Awake takes this as the place to which the axe returns. It is 232 below the pond,
// since y grows downwards.
constexpr Vec2 kAxePlace{0, 316};
// The first is for a single prize and the first three for a good throw, so that every result is even.
constexpr std::array<Vec2, 5> kPrizePlaces{{{0, -264}, {-138, -226}, {138, -226}, {-238, -112}, {238, -112}}};
constexpr float kBubbleSize = 116;

// The clip does not loop, and its mark raises the event on which SpiritPond hides the splash.
// Counted from 0, the mark sits on the repeat of the last picture, which has then been seen for
// its 0.11 seconds. Without the mark the splash would stay on the water.
const AnimationClip& SplashClip() {
    static const AnimationClip clip{
        .frames = {"pond/splash_0", "pond/splash_1", "pond/splash_2", "pond/splash_2"},
        .frameSeconds = 0.11f,
        .loops = false,
        .marks = {{3, "Over"}}};
    return clip;
}

// A single burst of drops around straight up, which is -90 degrees, pulled down again by gravity.
// At a speed of 640 a drop climbs at most 640 * 640 / (2 * 1500), about 137, and is at its top
// after 0.43 seconds, just inside the shortest lifetime.
ParticleSystem& Spray(Node& node, int drops, float speed) {
    return node.Add<ParticleSystem>(ParticleSettings{.sprites = {"pond/drop"},
                                                     .burst = drops,
                                                     .lifetime = {0.45f, 0.7f},
                                                     .speed = {speed / 2, speed},
                                                     .angle = {-130, -50},
                                                     .gravity = {0, 1500},
                                                     .size = {14, 26}});
}

// Lights that drift up for as long as they are left playing.
ParticleSystem& Motes(Node& node, const char* sprite, float rate, float speed, float seconds) {
    // The number of lights on screen is about the rate times the mean lifetime. The pond's motes
    // live 0.66 to 1.1 seconds at 36 a second, so some 32 are seen at once; the fireflies live 3
    // to 5 seconds at 4 a second, so about 16.
    return node.Add<ParticleSystem>(ParticleSettings{.sprites = {sprite},
                                                     .rate = rate,
                                                     .looping = true,
                                                     .lifetime = {seconds * 0.6f, seconds},
                                                     .speed = {speed / 3, speed},
                                                     .angle = {-105, -75},
                                                     .size = {16, 36},
                                                     .colors = {theme::kLantern},
                                                     .fadeIn = 0.3f,
                                                     .fadeOut = 0.5f});
}

// What is added to `pond` dips, trembles and heaves with it, the Spirit included. The speech is
// added to the stage instead, so that it stays still and readable.
void BuildWater(Node& stage, SpiritPond& self) {
    Node& pond = stage.AddChild("Pond").At(kPondPlace);
    self.pond = &pond;
    Picture(pond.AddChild("Water"), "pond/water");
    pond.AddChild("Ripples").Sized({220, 70}).Add<ParticleSystem>(ParticleSettings{.sprites = {"pond/ripple"},
                                                                                   .rate = 0.9f,
                                                                                   .looping = true,
                                                                                   .playOnEnable = true,
                                                                                   .lifetime = {2.2f},
                                                                                   .speed = {0},
                                                                                   .size = {110, 170},
                                                                                   .startScale = 0.1f,
                                                                                   .fadeOut = 0.9f});
    // The cover, the light and the ring are given no alpha here: SpiritPond::Calm sets it to 0
    // when the stage is enabled, and the glows fade them in.
    self.cover = &Picture(pond.AddChild("Cover"), "pond/cover");
    self.light = &Picture(pond.AddChild("Light").Sized({480, 672}).At({0, -250}), "pond/light");
    self.rays = &pond.AddChild("Rays").Hidden().At({0, -120});
    // The outer node pops in each time RaiseSpirit activates it, while the rays turn on a child,
    // which leaves the scale and the rotation to different nodes.
    self.rays->Add<PopIn>(0.0f, 0.6f);
    Rays(self.rays->AddChild("Turning").Sized({640, 640}), theme::kLantern.WithAlpha(0.6f));

    // He grows from the water line, which is near the foot of his picture.
    Node& spirit = pond.AddChild("Spirit").Sized({360, 360}).At({0, -124}).Pivot({0.5, 330.0 / 360});
    self.spirit = &Picture(spirit, "spirit/rise_empty");
    spirit.Add<Bob>(4.0f, 1.3f);

    Node& splash = pond.AddChild("Splash").Sized({260, 260}).At({0, -84});
    Picture(splash, "pond/splash_0");
    self.splash = &splash.Add<Animator>();
    self.splash->SetClip("Splash", SplashClip());
    self.splashParticle = &Spray(pond.AddChild("Drops").Sized({60, 10}), 18, 640);
    // The lantern colour is only a start, since BeginGlow sets the colours for each glow.
    self.riseParticle = &Motes(pond.AddChild("Motes").Sized({380, 120}), "fx/sparkle", 36, 340, 1.1f);
    self.ring = &Picture(pond.AddChild("Ring"), "fx/ring");

    self.speech = &stage.AddChild("Speech").Sized({470, 58}).At(kPondPlace + Vec2{0, 108});
    Card(*self.speech, theme::kCream, Shape::kRound);
    self.speechText = &Paragraph(self.speech->AddChild("Text").Fill({22, 4, 22, 4}));
}

// The node must have its place before this call, because the pace of the floating is taken from
// its x: -238 gives about 0.94 and 238 about 1.26. The bubble and the amount hang on the floating
// child, while the sparkles hang on the node itself and stay put.
DailyRewardObj& BuildPrize(Node& node) {
    auto& self = node.Add<DailyRewardObj>();
    Node& floating = node.AddChild("Float");
    // Each at its own pace, so that they do not float in step.
    floating.Add<Bob>(7.0f, 1.1f + node.position.x / 1500);
    Node& bubble = floating.AddChild("Bubble").Sized({kBubbleSize, kBubbleSize});
    // The handler keeps a reference to the prize, which lives on a node above the bubble.
    Tappable(bubble, [&self] { self.CallBuffPopup(); });
    Picture(bubble, "pond/bubble");
    // The margins are taken from the bubble's 116: 17 on each side leaves 82 for the icon, 2
    // leaves 112 for the cover, and -11 below makes a ring of 138 that shows around the bubble.
    self.icon = &Picture(bubble.AddChild("Icon").Fill(17));
    self.cover = &bubble.AddChild("Cover").Fill(2);
    Panel(*self.cover, theme::kCream, Shape::kRound);

    self.circle = &bubble.AddChild("Circle").Hidden().Fill(-11);
    Picture(*self.circle, "pond/ring");
    self.circle->Add<SpinEffect>(4.0f);
    self.notiIcon = &bubble.AddChild("Buff").At({42, -42});
    self.notiIcon->Add<Pulse>(1.15f, 0.6f);
    self.powder = &self.notiIcon->AddChild("Powder").Sized({50, 50});
    Picture(*self.powder, "pond/powder");

    self.amount =
        &Text(floating.AddChild("Amount").Sized({136, 36}).At({0, 56}), {}, {.size = 28, .outline = true});
    self.particle = &Sparkles(node.AddChild("Sparkles"), 10, 100);
    return self;
}

}  // namespace

void BuildPondScene(DailyRewardPopup& page) {
    Node& stage = page.node().AddChild("Stage").Fill();
    auto& self = stage.Add<SpiritPond>();
    page.pond = &self;
    Picture(stage.AddChild("Meadow").Fill(), "pond/back", Image::Fit::cover);
    self.dusk = &stage.AddChild("Dusk").Fill();
    Panel(*self.dusk, theme::kDim, 0);
    // Unlike the pond's motes, which wait for a glow, the fireflies start by themselves.
    Motes(stage.AddChild("Fireflies").Sized({640, 520}).At({0, 160}), "fx/glow", 4, 26, 5)
        .settings.playOnEnable = true;
    BuildWater(stage, self);

    self.axe = &stage.AddChild("Axe").At(kAxePlace);
    // Awake reads this as the resting angle, so it has to be set before then.
    self.axe->rotation = -12;
    // SpiritPond moves, turns and scales the outer node, so the bobbing gets a child. At the
    // resting scale of 3 the picture measures 150, and at the landing scale of 0.5 only 25.
    Node& held = self.axe->AddChild("Picture").Sized({50, 50});
    Picture(held, "pond/axe_iron");
    held.Add<Bob>(3.0f, 0.9f);

    Node& prizes = stage.AddChild("Prizes");
    // Both lists grow together, so pondP[i] belongs to objs[i]. The order is that of kPrizePlaces,
    // and a result that uses the first prizes stays centred only if it is kept.
    for (const Vec2 place : kPrizePlaces) {
        // A spray leaves the water closer to the middle than its prize ends up: for x = -238 it is
        // at about -167, at the height of the pond.
        page.pondP.push_back(&Spray(stage.AddChild("Spray").At({place.x * 0.7f, kPondPlace.y}), 7, 520));
        // The size is read before the push, so the first prize is Prize0.
        const std::string name = "Prize" + std::to_string(page.objs.size());
        page.objs.push_back(&BuildPrize(prizes.AddChild(name).Hidden().At(place)));
    }
    self.sparkles = &Sparkles(stage.AddChild("Sparkles").At({0, -40}), 30, 300);
    self.confetti = &Confetti(stage.AddChild("Confetti").Sized({420, 40}).At({0, -80}), 110);
}

}  // namespace tavern
