#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween.h"

// The inside of the tweens. Game code includes tween.h.
namespace tavern {

// Up to four numbers that change together; a colour is the widest thing that is tweened.
using Lanes = Color;

// A tween, or with `steps` a sequence.
struct Motion : std::enable_shared_from_this<Motion> {
    struct Step {
        double at;
        std::shared_ptr<Motion> motion;
    };

    // With the delay and all loops; infinite for an endless one.
    double Length() const;
    // Moves to `time`, forward or back. False when a callback took control of `root`, which ends the move.
    bool Seek(double time, Motion& root);
    // Puts the target back to its start, as if never played.
    void Reset();
    void ShowFromValues();

    Handle<const Tracked> target;
    std::function<Lanes()> read;
    std::function<void(const Lanes& value, float progress)> write;
    Lanes from;
    Lanes to;
    std::vector<Step> steps;
    std::function<void()> onStart, onUpdate, onLoop, onComplete;
    Curve curve;

    double duration = 0;
    double delay = 0;
    double lastAppendAt = 0;
    double elapsed = 0;
    float speed = 1;
    float overshoot = kDefaultOvershoot;
    Ease ease = Ease::outQuad;
    Loop loop = Loop::restart;
    int loops = 1;
    // Goes up with every restart, rewind, completion and kill.
    unsigned epoch = 0;

    bool relative = false;
    bool realTime = false;
    bool keep = false;
    bool hasFrom = false;
    bool showsFrom = false;
    bool playing = true;
    bool listed = false;
    bool nested = false;
    bool killed = false;
    bool finished = false;

private:
    void Begin();
    bool Show(double position, Motion& root);
    bool ShowSteps(double position, Motion& root);
    void ResetSteps();

    double _shown = 0;
    int64_t _loopsDone = 0;
    bool _resolved = false;
    bool _begun = false;
};

// Owns the tweens of one engine and advances those that play; paused ones cost nothing.
class Tweener {
public:
    std::shared_ptr<Motion> Create(const Tracked& target, double duration);
    void Play(Motion& motion);
    // Plays `motion` up to `time`, and ends it if that is its end.
    void Run(Motion& motion, double time);
    void Kill(Motion& motion);
    // Gives up a motion that has become a step of a sequence.
    void Release(Motion& motion);

    // A copy, safe to walk while callbacks run. Null stands for every target.
    std::vector<std::shared_ptr<Motion>> Of(const Tracked* target) const;

    void Advance(double gameSeconds, double realSeconds);
    // Forgets what has stopped playing and, when objects were destroyed, what waited for them.
    void Sweep(bool targetsDied);
    int Count() const;

private:
    std::unordered_multimap<const Tracked*, std::shared_ptr<Motion>> _owned;
    std::vector<std::shared_ptr<Motion>> _playing;
};

}  // namespace tavern
