/*
 * Builds the ready-made tweens for nodes, graphics and plain floats. Except for Sequence, they go
 * through Make, which has the tweener create a motion that is already playing, then gives it an
 * end value, a way to read the start and a way to write what lies between. The start is read when
 * the motion begins, not when it is made, so a delayed tween sets out from wherever its target is
 * by then.
 */
#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/tweener.h"

namespace tavern::tween {
namespace {

constexpr float kShakesASecond = 22;

Tweener& Tweens() {
    return Engine::Current().tweens();
}

Tween Make(const Tracked& target, Lanes to, double seconds, std::function<Lanes()> read,
           std::function<void(const Lanes&, float)> write) {
    const auto motion = Tweens().Create(target, seconds);
    motion->to = to;
    motion->read = std::move(read);
    motion->write = std::move(write);
    return Tween(motion);
}

// Holds the field by reference, so the field has to live as long as the tween's target.
auto Reading(const Vec2& field) {
    return [&field] { return Lanes{field.x, field.y}; };
}

Tween Pair(Node& node, Vec2& field, Vec2 to, double seconds) {
    return Make(node, {to.x, to.y}, seconds, Reading(field), [&field](const Lanes& v, float) {
        field = {v.r, v.g};
    });
}

}  // namespace

// Linear, because the progress of a sequence is the clock of its steps: an ease here would bend
// their timing.
Tween Sequence(const Tracked& owner) {
    return Tween(Tweens().Create(owner, 0)).SetEase(Ease::linear);
}

Tween Field(const Tracked& owner, float& field, float to, double seconds) {
    return Make(
        owner, {to}, seconds, [&field] { return Lanes{field}; },
        [&field](const Lanes& v, float) { field = v.r; });
}

// The owner only bounds the tween's life: once it is gone, `set` is no longer called.
Tween Value(const Tracked& owner, float from, float to, double seconds, std::function<void(float)> set) {
    return Make(
        owner, {to}, seconds, [from] { return Lanes{from}; },
        [set = std::move(set)](const Lanes& v, float) { set(v.r); });
}

Tween Move(Node& node, Vec2 to, double seconds) {
    return Pair(node, node.position, to, seconds);
}

Tween MoveX(Node& node, float to, double seconds) {
    return Field(node, node.position.x, to, seconds);
}

Tween MoveY(Node& node, float to, double seconds) {
    return Field(node, node.position.y, to, seconds);
}

Tween Scale(Node& node, Vec2 to, double seconds) {
    return Pair(node, node.scale, to, seconds);
}

Tween Scale(Node& node, float to, double seconds) {
    return Scale(node, {to, to}, seconds);
}

Tween ScaleX(Node& node, float to, double seconds) {
    return Field(node, node.scale.x, to, seconds);
}

Tween ScaleY(Node& node, float to, double seconds) {
    return Field(node, node.scale.y, to, seconds);
}

Tween Rotate(Node& node, float degrees, double seconds) {
    return Field(node, node.rotation, degrees, seconds);
}

Tween Resize(Node& node, Vec2 to, double seconds) {
    return Pair(node, node.size, to, seconds);
}

Tween Fade(Node& node, float alpha, double seconds) {
    return Field(node, node.alpha, alpha, seconds);
}

Tween Fade(Graphic& graphic, float alpha, double seconds) {
    return Field(graphic, graphic.color.a, alpha, seconds);
}

// Writes alpha along with the colour, so it competes with a Fade on the same graphic.
Tween Tint(Graphic& graphic, Color to, double seconds) {
    return Make(
        graphic, to, seconds, [&graphic] { return graphic.color; },
        [&graphic](const Lanes& v, float) { graphic.color = v; });
}

Tween Jump(Node& node, Vec2 to, float height, int jumps, double seconds) {
    const auto write = [&node, height, jumps](const Lanes& v, float progress) {
        // The fraction is the place within one hop. With 2 jumps of height 40, progress 0.25 gives
        // arc 0.5 and a lift of 4 * 40 * 0.25 = 40; progress 1 gives arc 0, so the node lands
        // exactly on its goal.
        const float arc = progress * jumps - std::floor(progress * jumps);
        node.position = {v.r, v.g - 4 * height * arc * (1 - arc)};
    };
    return Make(node, {to.x, to.y}, seconds, Reading(node.position), write).SetEase(Ease::linear);
}

Tween Shake(Node& node, Vec2 strength, double seconds) {
    // At least two full waves, however short the shake: 0.5 s makes 11, while 0.05 s would make
    // 1.1 and gets 2.
    const float turns = std::max(2.0f, static_cast<float>(seconds) * kShakesASecond) * 2 * kPi;
    // Two waves out of step look like chance without drawing on the game's.
    const auto write = [&node, strength, turns](const Lanes& v, float progress) {
        const Vec2 wave{std::sin(progress * turns), std::sin(progress * turns * 0.71f)};
        node.position = Vec2{v.r, v.g} + wave * strength * (1 - progress);
    };
    // Relative to zero makes the end equal to the start, so `v` stays at the resting place and the
    // fading wave brings the node back to it.
    return Make(node, {0, 0}, seconds, Reading(node.position), write).SetRelative().SetEase(Ease::linear);
}

void Kill(const Tracked& target) {
    for (const auto& motion : Tweens().Of(&target)) Tweens().Kill(*motion);
}

void Complete(const Tracked& target) {
    for (const auto& motion : Tweens().Of(&target)) Tween(motion).Complete();
}

bool IsTweening(const Tracked& target) {
    return std::ranges::any_of(Tweens().Of(&target), [](const auto& m) { return Tween(m).IsPlaying(); });
}

void KillAll() {
    for (const auto& motion : Tweens().Of(nullptr)) Tweens().Kill(*motion);
}

}  // namespace tavern::tween
