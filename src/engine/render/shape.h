#pragma once

#include <optional>

#include "engine/graphic.h"

namespace tavern {

// Fills its node's rectangle with `color`, with smooth round corners and an outline if asked.
// The alpha of `color` fades the outline too; `hollow` leaves only the outline.
class Shape : public Graphic {
public:
    // A radius that makes a circle of a square and a pill of anything longer.
    static constexpr float kRound = 1e6f;

    Shape() = default;
    explicit Shape(Color fill, float cornerRadius = 0) : radius(cornerRadius) { color = fill; }

    Shape& SetOutline(float width, Color ink) {
        outlineWidth = width;
        outlineColor = ink;
        return *this;
    }

    void Draw(DrawList& list, const DrawState& state) const override;

    float radius = 0;
    // Makes the fill a gradient, from `color` at the top.
    std::optional<Color> bottomColor;
    // The outline lies inside the rectangle.
    float outlineWidth = 0;
    Color outlineColor;
    bool hollow = false;
};

}  // namespace tavern
