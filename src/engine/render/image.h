#pragma once

#include <utility>

#include "engine/graphic.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace tavern {

// Shows a sprite in its node's rectangle, tinted by `color`. A node without a size shows the sprite at
// its natural size around the pivot.
class Image : public Graphic {
public:
    enum class Fit {
        contain,  // Whole and centred, keeping its shape.
        stretch,
        cover,   // Fills the rectangle, keeping its shape; the rest is cut off.
        sliced,  // The `border` keeps its size and the middle stretches.
        tiled,   // Repeats at its natural size, shifted by `tileOffset`.
    };
    // Which part shows while `fillAmount` is under 1. Radial fills start at twelve o'clock.
    enum class Fill { fromLeft, fromRight, fromTop, fromBottom, clockwise, counterClockwise };

    Image() = default;
    explicit Image(Sprite picture, Fit how = Fit::contain) : sprite(std::move(picture)), fit(how) {}

    void Draw(DrawList& list, const DrawState& state) const override;

    Sprite sprite;
    Fit fit = Fit::contain;
    Insets border;
    Vec2 tileOffset;
    float tileScale = 1;
    Fill fill = Fill::fromLeft;
    float fillAmount = 1;
    bool flipX = false;
    bool flipY = false;
    bool grey = false;
    Blend blend = Blend::normal;
};

}  // namespace tavern
