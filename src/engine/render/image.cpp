#include "engine/render/image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tavern {
namespace {

using Fit = Image::Fit;
using Fill = Image::Fill;

constexpr float kSmallestTile = 2;
// A picture that fills the screen is not rasterised again as it zooms: that would take tens of megabytes.
constexpr float kBackdropArea = 640 * 1136;

// Draws pieces of a sprite, cut to the part of the image that shows.
struct Painter {
    DrawList& list;
    Affine transform;
    AtlasRegion region;
    Color tint;
    Blend blend;
    Rect window;

    // `share` is the piece of the sprite, from 0 to 1 each way, that covers `target`.
    void Paint(const Rect& target, const Rect& share = {0, 0, 1, 1}) const {
        const Rect shown = target.Intersection(window);
        if (shown.Empty()) return;
        const Rect& whole = region.texels;
        const float perX = share.w * whole.w / target.w;
        const float perY = share.h * whole.h / target.h;
        AtlasRegion piece = region;
        piece.texels = {whole.x + share.x * whole.w + (shown.x - target.x) * perX,
                        whole.y + share.y * whole.h + (shown.y - target.y) * perY, shown.w * perX,
                        shown.h * perY};
        list.AddQuad(transform, shown, piece, tint, blend);
    }

    void PaintSliced(const Rect& rect, Vec2 natural, const Insets& border) const {
        // Borders that do not fit shrink together, so the corners keep their shape.
        const float k =
            std::min({1.f, rect.w / (border.left + border.right), rect.h / (border.top + border.bottom)});
        const float xs[] = {0, border.left * k, rect.w - border.right * k, rect.w};
        const float ys[] = {0, border.top * k, rect.h - border.bottom * k, rect.h};
        const float us[] = {0, border.left / natural.x, 1 - border.right / natural.x, 1};
        const float vs[] = {0, border.top / natural.y, 1 - border.bottom / natural.y, 1};
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                Paint({rect.x + xs[i], rect.y + ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                      {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]});
            }
        }
    }

    void PaintTiled(const Rect& rect, Vec2 tile, Vec2 offset) const {
        if (tile.x < kSmallestTile || tile.y < kSmallestTile) return;
        const float left = rect.x + offset.x - std::ceil(offset.x / tile.x) * tile.x;
        const float top = rect.y + offset.y - std::ceil(offset.y / tile.y) * tile.y;
        for (float y = top; y < rect.Bottom(); y += tile.y) {
            for (float x = left; x < rect.Right(); x += tile.x) Paint({x, y, tile.x, tile.y});
        }
    }

    // A fan from the centre, one triangle to each eighth of a turn so that none cuts a corner.
    void PaintSector(const Rect& rect, float turns, float direction) const {
        const auto rim = [&](float turn) {
            const float x = std::sin(turn * 2 * kPi) * direction;
            const float y = -std::cos(turn * 2 * kPi);
            const float reach = 0.5f / std::max(std::abs(x), std::abs(y));
            return Vec2{0.5f + x * reach, 0.5f + y * reach};
        };
        constexpr float kEighth = 0.125f;
        for (float from = 0; from < turns; from += kEighth) {
            const std::array corners{Vec2{0.5f, 0.5f}, rim(from), rim(std::min(from + kEighth, turns))};
            list.AddTriangle(transform, rect, region, corners, tint, blend);
        }
    }
};

// Canvas units per unit of the sprite.
float Magnification(const Image& image, const Rect& rect) {
    const float across = rect.w / image.sprite.Size().x;
    const float down = rect.h / image.sprite.Size().y;
    switch (image.fit) {
        case Fit::contain: return std::min(across, down);
        case Fit::cover: return std::max(across, down);
        // A thin strip pulled long is not worth a raster as long as that in both directions.
        case Fit::stretch: return std::min(std::max(across, down), 2 * std::min(across, down));
        case Fit::tiled: return image.tileScale;
        case Fit::sliced: break;
    }
    return 1;
}

Rect Centred(const Rect& on, Vec2 size) {
    return {on.x + (on.w - size.x) / 2, on.y + (on.h - size.y) / 2, size.x, size.y};
}

Rect BarWindow(Rect rect, Fill fill, float amount) {
    if (fill == Fill::fromRight) rect.x += rect.w * (1 - amount);
    if (fill == Fill::fromBottom) rect.y += rect.h * (1 - amount);
    (fill == Fill::fromLeft || fill == Fill::fromRight ? rect.w : rect.h) *= amount;
    return rect;
}

// A picture shown at the size of its raster is laid texel on pixel, where it is sharpest.
Affine Sharpened(Affine transform, const Rect& rect, const Rect& texels) {
    if (!IsUpright(transform)) return transform;
    if (std::abs(std::abs(transform.xAxis.x) * rect.w - texels.w) > 1) return transform;
    if (std::abs(std::abs(transform.yAxis.y) * rect.h - texels.h) > 1) return transform;
    const Vec2 corner = transform.Apply(rect.Min());
    transform.xAxis.x = std::copysign(texels.w / rect.w, transform.xAxis.x);
    transform.yAxis.y = std::copysign(texels.h / rect.h, transform.yAxis.y);
    transform.origin.x = std::round(corner.x) - transform.xAxis.x * rect.x;
    transform.origin.y = std::round(corner.y) - transform.yAxis.y * rect.y;
    return transform;
}

}  // namespace

void Image::Draw(DrawList& list, const DrawState& state) const {
    if (!sprite || !(fillAmount > 0) || color.a <= 0) return;
    const Vec2 natural = sprite.Size();
    Rect rect = state.rect;
    if (rect.w == 0 && rect.h == 0) {
        const Vec2 pivot = node().pivot;
        rect = {-natural.x * pivot.x, -natural.y * pivot.y, natural.x, natural.y};
    }
    if (rect.Empty() || !list.IsVisible(state.transform, rect)) return;

    const float magnification = Magnification(*this, rect);
    float scale = list.RasterScale(state.transform);
    if (rect.w * rect.h >= kBackdropArea) scale = std::min(scale, list.canvasScale);
    const auto region = sprite.Region(list, magnification * scale, grey);
    if (!region) return;
    if (fit == Fit::contain) rect = Centred(rect, natural * magnification);

    Painter painter{list, state.transform, *region, color, blend, rect};
    painter.tint.a *= state.alpha;
    painter.transform = fit == Fit::contain ? Sharpened(state.transform, rect, region->texels)
                                            : SnapToPixels(state.transform, rect);
    // Flipping mirrors the picture in its place, by reading it backwards.
    Rect& texels = painter.region.texels;
    if (flipX) texels = {texels.x + texels.w, texels.y, -texels.w, texels.h};
    if (flipY) texels = {texels.x, texels.y + texels.h, texels.w, -texels.h};

    if (fillAmount < 1) {
        if (fill == Fill::clockwise) return painter.PaintSector(rect, fillAmount, 1);
        if (fill == Fill::counterClockwise) return painter.PaintSector(rect, fillAmount, -1);
        painter.window = BarWindow(rect, fill, fillAmount);
    }
    switch (fit) {
        case Fit::contain:
        case Fit::stretch: return painter.Paint(rect);
        case Fit::cover: return painter.Paint(Centred(rect, natural * magnification));
        case Fit::sliced: return painter.PaintSliced(rect, natural, border);
        case Fit::tiled: return painter.PaintTiled(rect, natural * tileScale, tileOffset);
    }
}

}  // namespace tavern
