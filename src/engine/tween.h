#pragma once

#include <functional>
#include <memory>

#include "engine/ease.h"
#include "engine/graphic.h"
#include "engine/node.h"

namespace tavern {

struct Motion;

enum class Loop { restart, yoyo };
inline constexpr int kForever = -1;

// A handle to a tween or a sequence. It plays from the moment it is made, outlives hiding, and ends with
// its target. Every call is safe on an empty or ended handle, and inside any tween's callback.
//
//     tween::Scale(node, 1, 0.5).From(0).SetEase(Ease::outBack);
//     _pop = tween::Sequence(*this).Append(tween::MoveY(node, -8, 0.2)).Join(tween::Fade(node, 0,
//     0.2)).Keep();
//
// The start value is read when the tween first begins, after its delay, and is the same on every replay.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Motion> motion) : _motion(std::move(motion)) {}

    // Setting up. A step of a sequence is set up before it is added.
    // Unless set, a tween is outQuad and a sequence as a whole is linear.
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    Tween& SetEase(Curve curve);
    Tween& SetDelay(double seconds);
    Tween& SetLoops(int count, Loop kind = Loop::restart);
    // The end value is an offset from the start value.
    Tween& SetRelative();
    Tween& SetRealTime();
    Tween& SetSpeed(float speed);
    // The start value. The target takes it at once, and again at every restart, even during a delay.
    Tween& From(float value) { return From(Color{value, value, value, value}); }
    Tween& From(Vec2 value) { return From(Color{value.x, value.y}); }
    Tween& From(Color value);
    // The start value, which the target takes only when the tween begins.
    Tween& StartAt(float value) { return StartAt(Color{value, value, value, value}); }
    Tween& StartAt(Vec2 value) { return StartAt(Color{value.x, value.y}); }
    Tween& StartAt(Color value);
    // Stays after completing, for Restart. Follow with Pause to prepare one without playing it.
    Tween& Keep();

    // When it begins, after its delay, on every play.
    Tween& OnStart(std::function<void()> call);
    Tween& OnUpdate(std::function<void()> call);
    // At the end of every loop.
    Tween& OnLoop(std::function<void()> call);
    Tween& OnComplete(std::function<void()> call);

    // For sequences. An added step belongs to the sequence and no longer answers to its own handle.
    Tween& Append(const Tween& step);
    // Starts together with the step appended last.
    Tween& Join(const Tween& step);
    Tween& Insert(double at, const Tween& step);
    Tween& AppendInterval(double seconds);
    Tween& AppendCallback(std::function<void()> call);
    Tween& InsertCallback(double at, std::function<void()> call);

    Tween& Pause();
    Tween& Play();
    Tween& Restart();
    // Back to the start, paused.
    Tween& Rewind();
    // Jumps to the end, calling whatever lies on the way. An endless tween has no end to jump to.
    Tween& Complete();
    // Leaves the target as it is and calls nothing.
    void Kill();

    bool IsAlive() const;
    bool IsPlaying() const;

private:
    template <class Change>
    Tween& With(Change change);
    template <class Change>
    Tween& Control(Change change);

    std::weak_ptr<Motion> _motion;
};

namespace tween {

Tween Sequence(const Tracked& owner);

Tween Move(Node& node, Vec2 to, double seconds);
Tween MoveX(Node& node, float to, double seconds);
Tween MoveY(Node& node, float to, double seconds);
Tween Scale(Node& node, Vec2 to, double seconds);
Tween Scale(Node& node, float to, double seconds);
Tween ScaleX(Node& node, float to, double seconds);
Tween ScaleY(Node& node, float to, double seconds);
Tween Rotate(Node& node, float degrees, double seconds);
Tween Resize(Node& node, Vec2 to, double seconds);
// The whole subtree.
Tween Fade(Node& node, float alpha, double seconds);
Tween Fade(Graphic& graphic, float alpha, double seconds);
Tween Tint(Graphic& graphic, Color to, double seconds);
// Moves in `jumps` arcs that rise `height` above the straight way. Linear unless set otherwise.
Tween Jump(Node& node, Vec2 to, float height, int jumps, double seconds);
// Trembles around where the node is, dying down, and ends there.
Tween Shake(Node& node, Vec2 strength, double seconds);
// Any number that lives as long as `owner`.
Tween Field(const Tracked& owner, float& field, float to, double seconds);
Tween Value(const Tracked& owner, float from, float to, double seconds, std::function<void(float)> set);

// By the very object the tweens were made for: a node, a graphic, or a sequence's owner.
void Kill(const Tracked& target);
void Complete(const Tracked& target);
bool IsTweening(const Tracked& target);
void KillAll();

}  // namespace tween

}  // namespace tavern
