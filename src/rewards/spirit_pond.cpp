/*
 * Animates a throw into the pond in stages that follow one another. Throw sends the axe flying,
 * and its landing runs PondAction, which splashes, shakes the pond and starts a glow for the
 * better grades. When the trembling ends the caller's onRise is called, and RaiseSpirit, which the
 * caller has to call itself, brings the Spirit up in the look of the last grade. Four tweens are
 * kept so that a stage can be stopped or finished early, and Calm returns the water to rest before
 * anything new begins. PutAxeBack has to come before the next throw, because landing hides the axe
 * and Throw does not show it again.
 */
#include "rewards/spirit_pond.h"

#include "engine/animator.h"
#include "engine/render/particle_system.h"
#include "flow/main_screen.h"
#include "tables/sound_manager.h"
#include "widgets/basics.h"

namespace tavern {
namespace {

constexpr double kWindUpSeconds = 0.1;
constexpr double kFlightSeconds = 0.6;
constexpr float kFlightHeight = 3 * kUnitsPerWorld;
constexpr double kDipSeconds = 0.15;
constexpr float kDip = 15;
constexpr float kHeave = 25;
constexpr Vec2 kTremble{5, 3};
constexpr Color kSilverGlow = Color::Hex(0xe4f3ff);

struct GradeLook {
    double trembleSeconds;
    const char* spirit;
    float spiritScale;
    const char* line;
};

// The water heaves kDipSeconds after the landing plus the trembling: at 2.70 seconds for perfect,
// 1.70 for good and 0.20 for the rest. The times in GlowGold and GlowSilver are fitted to the
// first two, so change them together.
GradeLook LookOf(ThrowGrade grade) {
    if (grade == ThrowGrade::perfect) return {2.55, "spirit/rise_both", 1.05f, "Daily_Spirit_Perfect"};
    if (grade == ThrowGrade::good) return {1.55, "spirit/rise_silver", 0.95f, "Daily_Spirit_Good"};
    return {0.05, "spirit/rise_iron", 0.85f, "Daily_Spirit_Normal"};
}

}  // namespace

// Reads the resting places from the nodes, so the layout must have placed the axe and the pond
// before this runs. Later moves start from or return to these values and cannot add up to a drift.
void SpiritPond::Awake() {
    _axeRest = axe->position;
    _axeRestAngle = axe->rotation;
    _pondRest = pond->position;
    splash->clipEvent.Subscribe(*this, [this](const std::string&) { splash->node().visible = false; });
}

void SpiritPond::OnEnable() {
    Calm();
    // Both start at nothing, so that neither the Spirit nor his speech is seen until RaiseSpirit
    // scales them up.
    spirit->node().scale = speech->scale = {};
    splash->node().visible = false;
    PutAxeBack();
}

void SpiritPond::OnDisable() {
    tween::Kill(*this);
}

// Kills every tween of this component, then puts back by hand what they may have left half way:
// the pond's place and size, the fades, the rays and the motes. The axe, the Spirit and his speech
// are left alone.
void SpiritPond::Calm() {
    tween::Kill(*this);
    pond->position = _pondRest;
    pond->scale = {1, 1};
    dusk->alpha = cover->color.a = ring->color.a = light->color.a = 0;
    rays->SetActive(false);
    riseParticle->Stop();
}

void SpiritPond::PutAxeBack() {
    _flight.Kill();
    axe->position = _axeRest;
    axe->rotation = _axeRestAngle;
    axe->scale = {kAxeRestScale, kAxeRestScale};
    axe->SetActive(true);
}

void SpiritPond::Throw(ThrowGrade grade, std::function<void()> onRise) {
    _grade = grade;
    _onRise = std::move(onRise);
    Calm();
    widgets::PlayUi("Throw");
    // The Spirit sees it coming and ducks.
    spirit->sprite = "spirit/rise_empty";
    // He is gone at 0.45 seconds, well before the axe lands at 0.1 + 0.6 = 0.7.
    _appearance = tween::Sequence(*this)
                      .Append(tween::Scale(*speech, 0, 0.1))
                      .Insert(0.15, tween::Scale(spirit->node(), 0, 0.3).SetEase(Ease::inBack));
    _flight = tween::Sequence(*this)
                  .AppendInterval(kWindUpSeconds)
                  .Append(tween::Jump(*axe, _pondRest, kFlightHeight, 1, kFlightSeconds))
                  .Join(tween::Rotate(*axe, static_cast<float>(Chance().Int(-360, 360)), kFlightSeconds))
                  .Join(tween::Scale(*axe, 0.5f, kFlightSeconds))
                  .OnComplete([this] { PondAction(); });
}

void SpiritPond::Skip() {
    // The axe is active only until it lands. Putting it back kills _flight, so PondAction does not
    // run and onRise is not called for this throw.
    if (axe->activeSelf()) PutAxeBack();
    _heave.Complete();
    _glow.Complete();
}

void SpiritPond::PondAction() {
    widgets::PlayUi("WaterFall");
    axe->SetActive(false);
    splash->node().visible = true;
    splash->SetTrigger("Splash");
    splashParticle->Play();

    // Targets are counted from the resting height, not from where the pond is now, so the last
    // move, by 0, brings it back exactly.
    const auto move = [this](float by, double seconds) {
        return tween::MoveY(*pond, _pondRest.y + by, seconds);
    };
    // For a perfect throw this lasts 0.15 + 2.55 + 0.25 + 0.15 = 3.10 seconds, with _onRise called
    // between the trembling and the heave.
    _heave = tween::Sequence(*this)
                 .Append(move(kDip, kDipSeconds).SetEase(Ease::outCubic))
                 .Join(tween::Scale(*pond, 0.9f, kDipSeconds))
                 .Append(tween::Shake(*pond, kTremble, LookOf(_grade).trembleSeconds))
                 .AppendCallback(_onRise)
                 .Append(move(-kHeave, 0.25).SetEase(Ease::inOutQuad))
                 .Join(tween::Scale(*pond, 1.03f, 0.25))
                 .Append(move(0, 0.15))
                 .Join(tween::Scale(*pond, 1, 0.15));
    if (_grade == ThrowGrade::good) GlowSilver();
    if (_grade == ThrowGrade::perfect) GlowGold();
}

// Starts what both glows share and returns the sequence, so that the caller can add its own fades.
// Times count from the landing, and `seconds` is when the motes stop and the dusk begins to lift.
// The sequence is kept in _glow for Skip to complete.
Tween SpiritPond::BeginGlow(const char* clip, Color color, float darkness, double seconds) {
    SoundManager::instance->Play(Audio::product, clip);
    // Alpha 0 keeps the three pictures unseen in their new colour until a fade brings them in.
    cover->color = ring->color = light->color = color.WithAlpha(0);
    riseParticle->settings.colors = {color, theme::kWhite};
    return _glow = tween::Sequence(*this)
                       .InsertCallback(kDipSeconds, [this] { riseParticle->Play(); })
                       .InsertCallback(seconds, [this] { riseParticle->Stop(); })
                       .Insert(kDipSeconds, tween::Fade(*dusk, darkness, 0.8))
                       .Insert(seconds, tween::Fade(*dusk, 0, 0.9));
}

// The light is at its height from 1.75 to 2.25 seconds, just after the water heaves at 1.70, while
// the cover is already fading.
void SpiritPond::GlowSilver() {
    BeginGlow("DailyGrade3", kSilverGlow, 0.55f, 2.15)
        .Insert(kDipSeconds, tween::Fade(*cover, 0.3f, 1.3))
        .Insert(1.65, tween::Fade(*cover, 0, 0.5))
        .Insert(1.45, tween::Fade(*light, 0.5f, 0.3))
        .Insert(2.25, tween::Fade(*light, 0, 1));
}

void SpiritPond::GlowGold() {
    BeginGlow("DailyGrade5", theme::kLantern, 1, 2.9)
        .Insert(kDipSeconds, tween::Fade(*cover, 0.5f, 1))
        .Insert(1.4, tween::Fade(*cover, 1, 0.5))
        .Insert(2.4, tween::Fade(*cover, 0, 0.5))
        .Insert(1.4, tween::Fade(*ring, 1, 0.2))
        .Insert(1.4, tween::Scale(ring->node(), 0, 0.5).StartAt(4.5f))
        .Insert(2.4, tween::Scale(ring->node(), 3, 1.5))
        .Insert(2.4, tween::Fade(*ring, 0, 1.5))
        .Insert(1.7, tween::Fade(*light, 1, 0.5))
        .Insert(3.2, tween::Fade(*light, 0, 0.8));
}

// Relies on the grade that Throw stored. He grows from half his width and no height, so for a
// perfect throw from 0.525 by 0 to 1.05 both ways, and the speech opens once he is up.
void SpiritPond::RaiseSpirit() {
    const GradeLook look = LookOf(_grade);
    spirit->sprite = look.spirit;
    speechText->SetText(Tr(look.line));
    // A duck that is still running would go on shrinking him against the new tween.
    _appearance.Kill();
    _appearance = tween::Sequence(*this)
                      .Append(tween::Scale(spirit->node(), look.spiritScale, 0.5)
                                  .From(Vec2{look.spiritScale / 2, 0})
                                  .SetEase(Ease::outBack))
                      .Append(tween::Scale(*speech, 1, 0.3).From(0).SetEase(Ease::outBack));
    if (_grade != ThrowGrade::normal) sparkles->Play();
    if (_grade != ThrowGrade::perfect) return;
    confetti->Play();
    rays->SetActive(true);
}

}  // namespace tavern
