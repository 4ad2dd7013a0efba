/*
 * Builds the tweens that ShownMotion starts when a node is shown, and rewinds and kills when it is
 * hidden. The endless ones have no other end than that.
 */
#include "widgets/motions.h"

#include "tables/sound_manager.h"

namespace tavern {

Tween PopIn::Make() {
    return tween::Scale(node(), 1, _seconds).From(_from).SetEase(Ease::outBack);
}

Tween FadeIn::Make() {
    return tween::Fade(node(), 1, 0.15).From(0);
}

Tween Pulse::Make() {
    return tween::Scale(node(), _scale, _seconds).SetEase(Ease::inOutSine).SetLoops(kForever, Loop::yoyo);
}

Tween Bob::Make() {
    // The move is relative, and y grows downwards: the node goes from where it stands to _height
    // above and back.
    return tween::MoveY(node(), -_height, _seconds)
        .SetRelative()
        .SetEase(Ease::inOutSine)
        .SetLoops(kForever, Loop::yoyo);
}

Tween SpinEffect::Make() {
    // Linear easing keeps the speed even where one turn passes into the next.
    return tween::Rotate(node(), 360, _seconds).From(0).SetEase(Ease::linear).SetLoops(kForever);
}

Tween AnimJump::Make() {
    // The targets are built from the place and height at the time of showing, so each round of
    // 0.15 + 0.35 + 0.4 + 0.2 = 1.1 seconds ends where it began and the hops do not drift.
    const float rest = node().position.y;
    const float tall = node().scale.y;
    const auto stretch = [&](float by) {
        return tween::ScaleY(node(), tall + by, 0.15).SetEase(Ease::inOutCubic);
    };
    return tween::Sequence(*this)
        .Append(tween::MoveY(node(), rest + 2, 0.15))
        .Join(stretch(-0.15f))
        .Append(tween::MoveY(node(), rest - 8, 0.35).StartAt(rest).SetEase(Ease::inOutCubic))
        .Join(stretch(0.15f))
        .Append(tween::MoveY(node(), rest, 0.4).SetEase(Ease::outBounce))
        .Join(stretch(0))
        .AppendInterval(0.2)
        .SetLoops(kForever);
}

Tween BtnAppear::Make() {
    // With no delay there is neither movement nor sound, and the button keeps its scale.
    if (delayTime == 0) return {};
    return tween::Scale(node(), 1, 0.3).From(0).SetDelay(delayTime).SetEase(Ease::outBack).OnStart([] {
        SoundManager::instance->Play(Audio::ingame, "Product");
    });
}

}  // namespace tavern
