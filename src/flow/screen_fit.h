#pragma once

#include <algorithm>
#include <cmath>

#include "engine/canvas.h"

// How the title and the main scene are fitted to a screen of any shape.
namespace tavern {

// Height over width, at the widest that the game is shown.
inline constexpr float kWidestRate = 1.333f;

// The whole screen, or on a wider one its middle, between two bars.
inline Rect BarredViewport(const Screen& screen) {
    const float width = std::min(1.0f, 1 / (screen.Aspect() * kWidestRate));
    return {(1 - width) / 2, 0, width, 1};
}

// How far controls keep from the top and the bottom edge, in whole interface units.
struct SafeMargins {
    float top = 0;
    float bottom = 0;
};

inline SafeMargins SafeMarginsOf(const Screen& screen) {
    constexpr float kReferenceHeight = 1136;
    constexpr float kTopWeight = 1.2f;
    constexpr float kBottomWeight = 0.85f;
    const float unitsPerPixel = kReferenceHeight / screen.size.y;
    return {std::nearbyint(screen.unsafe.top * unitsPerPixel * kTopWeight),
            std::nearbyint(screen.unsafe.bottom * unitsPerPixel * kBottomWeight)};
}

}  // namespace tavern
