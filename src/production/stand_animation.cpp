/*
 * Plays the press of a hotteok as three sequences side by side: the hand, the one on the griddle
 * and its pressed twin. Tap and AutoTap choose a share of the full length and leave a running
 * press alone; Play then builds the sequence if need be and restarts it at the matching speed.
 */
#include "production/stand_animation.h"

#include <algorithm>

namespace tavern {
namespace {

// Shares of the animation's full length.
constexpr float kHurryStep = 0.3f;
constexpr float kFastestByHand = 0.4f;
constexpr float kAutomatic = 0.2f;

constexpr Vec2 kHandPress{0, -14};
constexpr Vec2 kHandAway{110, -180};
constexpr float kDropHeight = -170;
constexpr Vec2 kServed{250, 150};
constexpr Vec2 kSquashed{1.2f, 0.78f};

}  // namespace

void StandAnimation::Tap() {
    ++_touchCount;
    if (_animation.IsPlaying()) return;
    // One tap since the last start means an unhurried press. If more came while it played, the
    // next is shorter by 0.3: 1, then 0.7, then 0.4, where it stops. The limit also lifts the 0.2
    // of an automatic press back to 0.4.
    _timeMulty = _touchCount == 1 ? 1 : std::max(_timeMulty - kHurryStep, kFastestByHand);
    _touchCount = 0;
    Play();
}

bool StandAnimation::AutoTap() {
    // Set even while a press is running, which keeps its own speed because only Play applies the
    // value.
    _timeMulty = kAutomatic;
    if (_animation.IsPlaying()) return false;
    Play();
    return true;
}

void StandAnimation::SetHotteok(const Sprite& picture) {
    hotteok1->sprite = hotteok2->sprite = picture;
}

void StandAnimation::Play() {
    // Built once and kept for restarting; it is made again only if the tween is no longer alive.
    if (!_animation.IsAlive()) {
        _animation = tween::Sequence(*this)
                         .Insert(0, HandAnim())
                         .Insert(0, Hotteok1Anim())
                         .Insert(0, Hotteok2Anim())
                         .Keep();
    }
    // A share of the length turns into a speed: 0.4 plays 2.5 times as fast, 0.2 five times.
    _animation.SetSpeed(1 / _timeMulty).Restart();
}

Tween StandAnimation::HandAnim() const {
    return tween::Sequence(*hand)
        .Append(tween::Move(*hand, kHandPress, 0.1).SetEase(Ease::outBack, 1.2f))
        .AppendInterval(0.2)
        .Append(tween::Move(*hand, kHandAway, 0.45).SetEase(Ease::outCubic))
        .Append(tween::Move(*hand, kHandRest, 0.01));
}

// The one on the griddle: it gives way to its pressed twin, and comes back from above as the next.
Tween StandAnimation::Hotteok1Anim() const {
    // Fades out from 0.1 to 0.2 while the twin fades in, rises unseen until 0.3 and then drops in.
    // It ends lit, at its place and at full size, as the next run expects.
    Node& fresh = hotteok1->node();
    return tween::Sequence(fresh)
        .AppendInterval(0.04)
        .Append(tween::Scale(fresh, kSquashed, 0.06))
        .Append(tween::Fade(*hotteok1, 0, 0.1))
        .Append(tween::MoveY(fresh, kDropHeight, 0.1))
        .Join(tween::Scale(fresh, Vec2{0.9f, 1.1f}, 0.1))
        .Append(tween::Fade(*hotteok1, 1, 0.01))
        .Append(tween::MoveY(fresh, 0, 0.3).SetEase(Ease::inSine))
        .Append(tween::Scale(fresh, kSquashed, 0.05))
        .Append(tween::Scale(fresh, 1, 0.18).SetEase(Ease::outBack, 3));
}

Tween StandAnimation::Hotteok2Anim() const {
    // The leap starts at 0.3, just as the hand pulls away, and the negative height turns the
    // hotteok upside down on its way. At the end it fades out before it moves home, so the return
    // is not seen.
    Node& pressed = hotteok2->node();
    return tween::Sequence(pressed)
        .AppendInterval(0.1)
        .Append(tween::Fade(*hotteok2, 1, 0.1))
        .Join(tween::Scale(pressed, kSquashed, 0.1).StartAt(kSquashed))
        .AppendInterval(0.1)
        .Append(tween::Jump(pressed, kServed, 130, 1, 0.55).SetEase(Ease::outSine))
        .Join(tween::Scale(pressed, Vec2{0.8f, -0.8f}, 0.55).SetEase(Ease::inOutSine))
        .Append(tween::Fade(*hotteok2, 0, 0.01))
        .Append(tween::Move(pressed, {}, 0.01));
}

}  // namespace tavern
