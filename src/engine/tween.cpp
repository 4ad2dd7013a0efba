/*
 * Sets up and steers motions through weak handles, while the engine's Tweener does the playing.
 * Setters go through With, which does nothing once the motion is gone or killed or has lost its
 * target; playback calls go through Control, which also ignores steps inside a sequence. Both
 * return the handle, so calls can be chained. Sequences grow through AddStep, with `duration` as
 * their end and `lastAppendAt` as the place where Join puts its step.
 */
#include "engine/tween.h"

#include "engine/engine.h"
#include "engine/tweener.h"

namespace tavern {
namespace {

Tweener& Tweens() {
    return Engine::Current().tweens();
}

void AddStep(Motion& sequence, double at, const std::shared_ptr<Motion>& step) {
    // A step that is already nested is ignored, so it belongs to one sequence at most.
    if (!step || step->killed || step->nested) return;
    Tweens().Release(*step);
    step->nested = true;
    // An endless step would hold up the rest for ever.
    if (step->loops == kForever) step->loops = 1;
    // Goes behind steps with the same time, so these keep the order in which they were added.
    sequence.steps.insert(std::ranges::upper_bound(sequence.steps, at, {}, &Motion::Step::at), {at, step});
    // The step's length is read here, which is why a step is set up before it is added. A step
    // that ends before the sequence does leaves `duration` alone: 0.2 long at 0.5 in a sequence of
    // 1 keeps it at 1.
    sequence.duration = std::max(sequence.duration, at + step->Length());
    sequence.ShowFromValues();
}

}  // namespace

template <class Change>
Tween& Tween::With(Change change) {
    // The locked pointer keeps the motion alive while `change` runs.
    if (const auto motion = _motion.lock(); motion && !motion->killed && motion->target) change(*motion);
    return *this;
}

template <class Change>
Tween& Tween::Control(Change change) {
    return With([&](Motion& m) {
        if (!m.nested) change(m);
    });
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    return With([&](Motion& m) {
        m.ease = ease;
        m.overshoot = overshoot;
    });
}

Tween& Tween::SetEase(Curve curve) {
    return With([&](Motion& m) { m.curve = std::move(curve); });
}

Tween& Tween::SetDelay(double seconds) {
    return With([&](Motion& m) { m.delay = std::max(0.0, seconds); });
}

Tween& Tween::SetLoops(int count, Loop kind) {
    return With([&](Motion& m) {
        // Any negative count means endless, and 0 counts as 1.
        m.loops = count < 0 ? kForever : std::max(1, count);
        m.loop = kind;
    });
}

Tween& Tween::SetRelative() {
    return With([](Motion& m) { m.relative = true; });
}

Tween& Tween::SetRealTime() {
    return With([](Motion& m) { m.realTime = true; });
}

Tween& Tween::SetSpeed(float speed) {
    return With([&](Motion& m) { m.speed = speed; });
}

Tween& Tween::From(Color value) {
    return StartAt(value).With([](Motion& m) {
        m.showsFrom = true;
        m.ShowFromValues();
    });
}

Tween& Tween::StartAt(Color value) {
    return With([&](Motion& m) {
        m.from = value;
        m.hasFrom = true;
    });
}

Tween& Tween::Keep() {
    return With([](Motion& m) { m.keep = true; });
}

Tween& Tween::OnStart(std::function<void()> call) {
    return With([&](Motion& m) { m.onStart = std::move(call); });
}

Tween& Tween::OnUpdate(std::function<void()> call) {
    return With([&](Motion& m) { m.onUpdate = std::move(call); });
}

Tween& Tween::OnLoop(std::function<void()> call) {
    return With([&](Motion& m) { m.onLoop = std::move(call); });
}

Tween& Tween::OnComplete(std::function<void()> call) {
    return With([&](Motion& m) { m.onComplete = std::move(call); });
}

Tween& Tween::Append(const Tween& step) {
    // `lastAppendAt` takes the old end before AddStep extends it. After appending steps of length
    // 0.2 and 0.5 it is 0.2, and Join starts there beside the second.
    return With([&](Motion& m) { AddStep(m, m.lastAppendAt = m.duration, step._motion.lock()); });
}

Tween& Tween::Join(const Tween& step) {
    return With([&](Motion& m) { AddStep(m, m.lastAppendAt, step._motion.lock()); });
}

Tween& Tween::Insert(double at, const Tween& step) {
    // Leaves `lastAppendAt` alone, so a later Join still goes with the step appended last.
    return With([&](Motion& m) { AddStep(m, at, step._motion.lock()); });
}

Tween& Tween::AppendInterval(double seconds) {
    return With([&](Motion& m) {
        // A Join after an interval starts with the interval, not after it: with an end at 1 and a
        // pause of 0.5, Join starts at 1 and Append at 1.5.
        m.lastAppendAt = m.duration;
        m.duration += std::max(0.0, seconds);
    });
}

Tween& Tween::AppendCallback(std::function<void()> call) {
    return With([&](Motion& m) { InsertCallback(m.lastAppendAt = m.duration, std::move(call)); });
}

Tween& Tween::InsertCallback(double at, std::function<void()> call) {
    // A callback is an empty sequence on the same target that completes at `at`, so it is ordered
    // like any other step.
    return With([&](Motion& m) { Insert(at, tween::Sequence(*m.target).OnComplete(std::move(call))); });
}

Tween& Tween::Pause() {
    return Control([](Motion& m) { m.playing = false; });
}

Tween& Tween::Play() {
    return Control([](Motion& m) {
        if (!m.finished) Tweens().Play(m);
    });
}

Tween& Tween::Restart() {
    // Rewind has to come first, since Play ignores a finished motion.
    return Rewind().Play();
}

Tween& Tween::Rewind() {
    return Control([](Motion& m) {
        ++m.epoch;
        m.playing = false;
        m.Reset();
    });
}

Tween& Tween::Complete() {
    return Control([](Motion& m) {
        if (m.finished || m.loops == kForever) return;
        ++m.epoch;
        Tweens().Run(m, m.Length());
    });
}

void Tween::Kill() {
    Control([](Motion& m) { Tweens().Kill(m); });
}

bool Tween::IsAlive() const {
    const auto motion = _motion.lock();
    // Does not ask whether the motion has finished, so a completed one that still exists counts as
    // alive, though IsPlaying says no.
    return motion && !motion->killed && motion->target;
}

bool Tween::IsPlaying() const {
    const auto motion = _motion.lock();
    return motion && motion->playing && !motion->finished && motion->target;
}

}  // namespace tavern
