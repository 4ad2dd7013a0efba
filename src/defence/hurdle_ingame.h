#pragma once

#include <array>

#include "defence/hurdle_main.h"
#include "engine/animator.h"
#include "widgets/motions.h"

namespace tavern {

// The lower panel during a challenge run: what a clear pays, and the way out.
class HurdleIngame : public Component {
public:
    void OnEnable() override;
    static void Retire();

    HurdleRewardView reward;
    // They pop in once the wipe has gone.
    std::array<Node*, 3> parts{};
};

// Zeze on the field, who now and then waves her crowd on. Its node has an Animator.
class FoxFigure : public Component {
public:
    void Awake() override;
    void OnEnable() override { StartRoutine(Wave()); }

private:
    Routine Wave();

    AnimationClip _idle;
    AnimationClip _wave;
};

// Slides in from far to the right.
class HurdleAnim : public ShownMotion {
public:
    explicit HurdleAnim(float restX) : _restX(restX) {}

private:
    Tween Make() override;

    float _restX;
};

}  // namespace tavern
