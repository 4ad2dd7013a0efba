/*
 * Moves tweens and sequences through time. Advance adds the frame's time to a playing motion and
 * Run takes it there: Seek works out the loop, Show turns the position into progress, and that is
 * either written to the target or handed on to the steps. A callback may restart or kill the
 * motion that is running; the root's `epoch` gives this away, and the calls then return false up
 * to Run. Stopped motions stay in `_playing` until Sweep, so Advance can walk it by index.
 */
#include "engine/tweener.h"

#include <limits>
#include <ranges>

namespace tavern {
namespace {

// Frames of 1/60 s do not add up to a round figure exactly.
constexpr double kTolerance = 1e-6;

// False when the callback restarted, rewound, completed or killed `root`, or destroyed its target.
bool Call(const std::function<void()>& callback, Motion& root) {
    if (!callback) return true;
    const unsigned epoch = root.epoch;
    // A copy, since the callback may replace itself.
    Guarded(std::function(callback));
    return root.epoch == epoch && root.target;
}

}  // namespace

double Motion::Length() const {
    return loops == kForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void Motion::Begin() {
    _begun = true;
    // `_resolved` outlives Reset, so a replay keeps the first start and end. Otherwise a relative
    // tween from 10 by 5 would end at 15 the first time and at 25 the next.
    if (std::exchange(_resolved, true) || !read || !target) return;
    if (!hasFrom) from = read();
    if (relative) to = from + to;
}

bool Motion::Seek(double time, Motion& root) {
    const double played = std::max(0.0, time - delay);
    if (!_begun) {
        if (time + kTolerance < delay) return true;
        Begin();
        if (!Call(onStart, root)) return false;
    }

    const bool atEnd = time + kTolerance >= Length();
    // With delay 1, duration 2 and 3 loops, time 4.5 has played 3.5, which is loop 1 at position
    // 1.5. At the very end the division would give 3, a loop too many, hence `loops - 1`.
    const int64_t loopNow = atEnd ? loops - 1 : duration > 0 ? static_cast<int64_t>(played / duration) : 0;
    const auto along = [this](double position) {
        // Odd loops of a yoyo run backwards: with duration 2, position 0.5 is shown as 1.5.
        return loop == Loop::yoyo && _loopsDone % 2 == 1 ? duration - position : position;
    };
    // A long frame may pass several loops. Each is shown at its end and reported, so no onLoop is
    // lost; the last loop's is raised below, just before onComplete.
    while (_loopsDone < loopNow) {
        if (!Show(along(duration), root)) return false;
        ++_loopsDone;
        if (loop == Loop::restart) ResetSteps();
        if (!Call(onLoop, root)) return false;
    }
    _loopsDone = loopNow;

    if (!Show(along(atEnd ? duration : played - duration * loopNow), root)) return false;
    if (!Call(onUpdate, root)) return false;
    // Reports the end once; seeking to the end again stays silent until a move back has cleared
    // `finished`.
    const bool wasFinished = std::exchange(finished, atEnd);
    return !atEnd || wasFinished || (Call(onLoop, root) && Call(onComplete, root));
}

bool Motion::Show(double position, Motion& root) {
    const float t = duration > 0 ? static_cast<float>(position / duration) : 1;
    const float progress = curve.keys.empty() ? Eased(ease, t, overshoot) : curve.At(t);
    // An ease may overshoot, but a sequence cannot play outside its own length, so progress is
    // clamped. At the end the exact duration is passed, even if the curve stops short of 1.
    if (!write) return ShowSteps(t >= 1 ? duration : duration * Clamp01(progress), root);

    const unsigned rootEpoch = root.epoch;
    // A dead target skips the write without ending the move, since a sequence may have other steps
    // whose targets live.
    if (target) write(progress == 1 ? to : Lerp(from, to, progress), progress);
    return root.epoch == rootEpoch;
}

bool Motion::ShowSteps(double position, Motion& root) {
    // Going back, steps that lie ahead of the new position are reset and those it falls into are
    // moved there. From 1.5 to 0.5, a step at 1 is reset and a step covering 0 to 1 is sought to
    // 0.5.
    if (position < std::exchange(_shown, position)) {
        for (const Step& step : steps | std::views::reverse) {
            if (position < step.at) {
                step.motion->Reset();
            } else if (step.motion->_begun && position < step.at + step.motion->Length()) {
                if (!step.motion->Seek(position - step.at, root)) return false;
            }
        }
        return true;
    }
    // Stops at the first step still to come, so `steps` must be sorted by `at`.
    for (size_t i = 0; i < steps.size() && position + kTolerance >= steps[i].at; ++i) {
        Motion& step = *steps[i].motion;
        if (!step.finished && !step.Seek(position - steps[i].at, root)) return false;
    }
    return true;
}

// Last step first, so that where several drive one value the earliest has the last word.
void Motion::ResetSteps() {
    _shown = 0;
    for (const Step& step : steps | std::views::reverse) step.motion->Reset();
}

void Motion::Reset() {
    // Before the tween has begun, `from` may not have been read yet, and writing it would spoil
    // the target.
    if (write && target && (_begun || showsFrom)) write(from, 0);
    ResetSteps();
    elapsed = 0;
    _loopsDone = 0;
    _begun = finished = false;
}

void Motion::ShowFromValues() {
    if (write && target && showsFrom) write(from, 0);
    for (const Step& step : steps | std::views::reverse) step.motion->ShowFromValues();
}

std::shared_ptr<Motion> Tweener::Create(const Tracked& target, double duration) {
    auto motion = std::make_shared<Motion>();
    motion->target = target;
    motion->duration = std::max(0.0, duration);
    _owned.emplace(&target, motion);
    Play(*motion);
    return motion;
}

void Tweener::Play(Motion& motion) {
    motion.playing = true;
    if (!std::exchange(motion.listed, true)) _playing.push_back(motion.shared_from_this());
}

void Tweener::Run(Motion& motion, double time) {
    const unsigned epoch = motion.epoch;
    // Set before Seek, so that a callback that rewinds the motion has the last word on `elapsed`.
    motion.elapsed = time;
    Guarded([&] { motion.Seek(time, motion); });
    if (motion.epoch != epoch || !motion.finished) return;
    motion.playing = false;
    if (!motion.keep) Kill(motion);
}

void Tweener::Kill(Motion& motion) {
    motion.killed = true;
    ++motion.epoch;
    Release(motion);
}

void Tweener::Release(Motion& motion) {
    motion.playing = false;
    auto [entry, end] = _owned.equal_range(motion.target.Get());
    while (entry != end && entry->second.get() != &motion) ++entry;
    // Comes last, as this may drop the last reference to `motion`. The entry in `_playing` is left
    // to Sweep.
    if (entry != end) _owned.erase(entry);
}

std::vector<std::shared_ptr<Motion>> Tweener::Of(const Tracked* target) const {
    std::vector<std::shared_ptr<Motion>> found;
    const auto [begin, end] = target ? _owned.equal_range(target) : std::pair(_owned.begin(), _owned.end());
    for (auto entry = begin; entry != end; ++entry) {
        // Entries of a destroyed target linger until Sweep, and a new object may have taken its
        // address.
        if (entry->second->target) found.push_back(entry->second);
    }
    return found;
}

void Tweener::Advance(double gameSeconds, double realSeconds) {
    // By index: callbacks make tweens, which begin in the next frame.
    for (size_t i = 0, count = _playing.size(); i < count; ++i) {
        // Callbacks may grow `_playing` and move its pointers, but the motion itself stays where
        // it is.
        Motion& motion = *_playing[i];
        if (!motion.playing || !motion.target) continue;
        Run(motion, motion.elapsed + (motion.realTime ? realSeconds : gameSeconds) * motion.speed);
    }
}

void Tweener::Sweep(bool targetsDied) {
    std::erase_if(_playing, [&](const auto& motion) {
        // A paused motion is not in this list, so the death of its target shows only through the
        // caller's flag.
        targetsDied |= !motion->target;
        motion->listed = motion->playing && motion->target;
        return !motion->listed;
    });
    if (targetsDied) std::erase_if(_owned, [](const auto& entry) { return !entry.second->target; });
}

int Tweener::Count() const {
    return static_cast<int>(Of(nullptr).size());
}

}  // namespace tavern
