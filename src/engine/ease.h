#pragma once

#include <vector>

#include "engine/math.h"

namespace tavern {

// clang-format off
enum class Ease {
    linear,
    inSine, outSine, inOutSine,
    inQuad, outQuad, inOutQuad,
    inCubic, outCubic, inOutCubic,
    inQuart, outQuart, inOutQuart,
    inQuint, outQuint, inOutQuint,
    inExpo, outExpo, inOutExpo,
    inCirc, outCirc, inOutCirc,
    inBack, outBack, inOutBack,
    inElastic, outElastic, inOutElastic,
    inBounce, outBounce, inOutBounce,
    inFlash, outFlash, inOutFlash,
    flash,
};
// clang-format on

inline constexpr float kDefaultOvershoot = 1.70158f;

// Progress at time t, both from 0 to 1. `overshoot` is the swing of the back easings, and for the flash
// easings the number of one-way trips: two go out and come home.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

// A designer's easing: a smooth line through (time, progress) points that never swings past them.
struct Curve {
    std::vector<Vec2> keys;

    float At(float t) const;
};

}  // namespace tavern
