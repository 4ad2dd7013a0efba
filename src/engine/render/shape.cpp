#include "engine/render/shape.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <vector>

#include "engine/render/draw_list.h"

namespace tavern {
namespace {

// Above this many pixels a radius is rasterised in steps, so a growing circle does not fill the atlas.
constexpr int kLargestExactRadius = 64;
constexpr int kLargestRadius = 400;
constexpr int kRingStepsPerPixel = 4;

// The top left corner of a rounded box in white, `radius` texels across, solid or as a ring of `ringWidth`.
// A clear texel lies outside it and a straight stretch follows it, for the edges to be drawn from.
AtlasRegion CornerMask(Atlas& atlas, int radius, int reach, float ringWidth) {
    static std::map<std::array<int, 3>, AtlasRegion> masks;
    const int ringSteps = static_cast<int>(std::ceil(ringWidth * kRingStepsPerPixel));
    AtlasRegion& mask = masks[{radius, reach, ringSteps}];
    if (atlas.Holds(mask)) return mask;

    const int side = reach + 2;
    std::vector<std::uint8_t> coverage(side * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The last row and column stand for an edge far from the corner.
            const float dx = x == side - 1 ? -side : radius + 0.5f - x;
            const float dy = y == side - 1 ? -side : radius + 0.5f - y;
            const float depth =
                radius - std::hypot(std::max(dx, 0.f), std::max(dy, 0.f)) - std::min(std::max(dx, dy), 0.f);
            float cover = Clamp01(depth + 0.5f);
            if (ringSteps > 0) cover -= Clamp01(depth + 0.5f - float(ringSteps) / kRingStepsPerPixel);
            coverage[y * side + x] = static_cast<std::uint8_t>(cover * 255 + 0.5f);
        }
    }
    return mask = atlas.AddCoverage(side, side, coverage);
}

Color Faded(Color color, float alpha) {
    return color.WithAlpha(color.a * alpha);
}

// A rounded box, drawn as nine slices of one mirrored corner.
struct Box {
    Rect rect;
    float radius;
    float ringWidth;  // 0 for a solid box.
    Color top, bottom;

    Color ColorAt(float y) const { return Lerp(top, bottom, Clamp01((y - rect.y) / rect.h)); }

    void Draw(DrawList& list, const Affine& transform, float pixelsPerUnit) const {
        const float half = std::min(rect.w, rect.h) / 2;
        if (half <= 0) return;
        const float round = std::clamp(radius, 0.f, half);
        const float corner = std::min(std::max({round, ringWidth, 1 / pixelsPerUnit}), half);
        int reach = std::clamp(static_cast<int>(corner * pixelsPerUnit + 0.5f), 1, kLargestRadius);
        if (reach > kLargestExactRadius)
            reach = std::min(int(std::bit_ceil(unsigned(reach))), kLargestRadius);
        const float texel = corner / reach;
        const AtlasRegion mask = CornerMask(list.atlas, static_cast<int>(round / texel + 0.5f), reach,
                                            std::min(ringWidth, corner) / texel);

        const auto cuts = [&](float start, float length) {
            return std::array{start - texel, start + corner, start + length - corner, start + length + texel};
        };
        const auto xs = cuts(rect.x, rect.w);
        const auto ys = cuts(rect.y, rect.h);
        const float inner = reach + 1;
        const float starts[] = {0, inner + 0.5f, inner};
        const float lengths[] = {inner, 0, -inner};
        for (int j = 0; j < 3; ++j) {
            const Color above = ColorAt(ys[j]);
            const Color below = ColorAt(ys[j + 1]);
            for (int i = 0; i < 3; ++i) {
                if (ringWidth > 0 && i == 1 && j == 1) continue;
                AtlasRegion slice = mask;
                slice.texels = {mask.texels.x + starts[i], mask.texels.y + starts[j], lengths[i], lengths[j]};
                list.AddGradientQuad(transform, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, slice,
                                     above, below);
            }
        }
    }
};

}  // namespace

void Shape::Draw(DrawList& list, const DrawState& state) const {
    const Rect& rect = state.rect;
    if (rect.Empty() || !list.IsVisible(state.transform, rect)) return;
    const Affine transform = SnapToPixels(state.transform, rect);
    const Color top = Faded(color, state.alpha);
    const Color bottom = Faded(bottomColor.value_or(color), state.alpha);
    if (IsUpright(transform) && radius <= 0 && outlineWidth <= 0 && !hollow) {
        return list.AddGradientQuad(transform, rect, list.atlas.White(), top, bottom);
    }

    const float pixelsPerUnit = list.RasterScale(transform);
    const float round = std::min(radius, std::min(rect.w, rect.h) / 2);
    if (!hollow) {
        // The fill ends under the outline: it neither bleeds around it nor leaves a gap inside it.
        const float inset = std::max(outlineWidth - 1 / pixelsPerUnit, outlineWidth / 2);
        Box{rect.Grown(-inset), round - inset, 0, top, bottom}.Draw(list, transform, pixelsPerUnit);
    }
    if (outlineWidth > 0) {
        const Color ink = Faded(outlineColor, top.a);
        Box{rect, round, outlineWidth, ink, ink}.Draw(list, transform, pixelsPerUnit);
    }
}

}  // namespace tavern
