/*
 * Turns quads and triangles in local coordinates into clipped polygons in screen pixels, batched
 * by atlas page. Each shape passes through AddPolygon, which cuts it to the current clip, and
 * Append, which stores it. Batches are runs of the polygon array and polygons are runs of the
 * vertex array, so the order of adding is the order of drawing. Begin must open each frame, since
 * it sets the clip that the others build on.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/texel.h"

namespace tavern {
namespace {

// A press or a bounce may enlarge a picture this much before it is rasterised at twice the size.
constexpr float kMostMagnification = 1.3f;
// RasterScale doubles its zoom from the least to the most, so it can only be 0.5, 1, 2, 4 or 8.
constexpr float kLeastZoom = 0.5f;
constexpr float kMostZoom = 8;

// Each of a clip's four edges adds at most one corner to a quad; the rest is slack for rounding.
struct Corners {
    std::array<Vertex, 20> items;
    int count = 0;
};

// Scales each channel by alpha and rounds: red 1 at alpha 0.5 is 127.5, stored as 128. An additive
// colour is scaled alike but stores alpha 0.
std::uint32_t Premultiplied(Color color, Blend blend) {
    const float alpha = Clamp01(color.a) * 255;
    const auto byte = [&](float value) { return std::uint32_t(Clamp01(value) * alpha + 0.5f); };
    return texel::Pack(byte(color.r), byte(color.g), byte(color.b), blend == Blend::additive ? 0 : byte(1));
}

Vec2 PointIn(const Rect& rect, Vec2 share) {
    return rect.Min() + rect.Size() * share;
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.texel, b.texel, t),
            texel::Mix(a.color, b.color, std::uint32_t(t * 256 + 0.5f))};
}

// Keeps the part of the polygon on the `side` (1 or -1) of the line where `axis` is `edge`.
Corners Cut(const Corners& polygon, float Vec2::*axis, float edge, float side) {
    // Depths are positive on the side that is kept. With the edge at 10 and side 1, going from 4
    // to 14 gives depths -6 and 4, so the new corner lies at -6 / (-6 - 4) = 0.6 of the way. A
    // corner right on the line is kept once, as its product is zero.
    Corners kept;
    for (int i = 0; i < polygon.count; ++i) {
        const Vertex& from = polygon.items[i];
        const Vertex& to = polygon.items[(i + 1) % polygon.count];
        const float fromDepth = (from.position.*axis - edge) * side;
        const float toDepth = (to.position.*axis - edge) * side;
        if (fromDepth >= 0) kept.items[kept.count++] = from;
        if (fromDepth * toDepth < 0) {
            kept.items[kept.count] = Between(from, to, fromDepth / (fromDepth - toDepth));
            // Set outright, so that rounding cannot leave the corner beyond the edge.
            kept.items[kept.count++].position.*axis = edge;
        }
    }
    return kept;
}

}  // namespace

void DrawList::Begin(Vec2 screenSize) {
    atlas.BeginFrame();
    _vertices.clear();
    _polygons.clear();
    _batches.clear();
    // The screen is the bottom clip, and ScreenSize reads it from there, so it must outlast every
    // PopClip.
    _clips.assign(1, Rect{0, 0, screenSize.x, screenSize.y});
}

void DrawList::AddQuad(const Affine& transform, const Rect& rect, const AtlasRegion& region, Color color,
                       Blend blend) {
    const std::uint32_t packed = Premultiplied(color, blend);
    AddPackedQuad(transform, rect, region, packed, packed);
}

void DrawList::AddGradientQuad(const Affine& transform, const Rect& rect, const AtlasRegion& region,
                               Color top, Color bottom, Blend blend) {
    AddPackedQuad(transform, rect, region, Premultiplied(top, blend), Premultiplied(bottom, blend));
}

void DrawList::AddFill(const Affine& transform, const Rect& rect, Color color) {
    AddQuad(transform, rect, atlas.White(), color);
}

void DrawList::AddPackedQuad(const Affine& transform, const Rect& rect, const AtlasRegion& region,
                             std::uint32_t top, std::uint32_t bottom) {
    // Premultiplied zero leaves the background as it is, so a quad that is zero at both ends shows
    // nothing.
    if ((top | bottom) == 0 || rect.w == 0 || rect.h == 0) return;
    const Rect& t = region.texels;
    // In order around the rectangle, as Cut and the renderer's triangle fan need.
    const Vertex corners[] = {{transform.Apply(rect.Min()), t.Min(), top},
                              {transform.Apply({rect.Right(), rect.y}), {t.Right(), t.y}, top},
                              {transform.Apply(rect.Max()), t.Max(), bottom},
                              {transform.Apply({rect.x, rect.Bottom()}), {t.x, t.Bottom()}, bottom}};
    AddPolygon(corners, region);
}

void DrawList::AddTriangle(const Affine& transform, const Rect& rect, const AtlasRegion& region,
                           std::span<const Vec2, 3> corners, Color color, Blend blend) {
    std::array<Vertex, 3> vertices;
    std::ranges::transform(corners, vertices.begin(), [&](Vec2 share) {
        return Vertex{transform.Apply(PointIn(rect, share)), PointIn(region.texels, share),
                      Premultiplied(color, blend)};
    });
    AddPolygon(vertices, region);
}

void DrawList::AddPolygon(std::span<const Vertex> corners, const AtlasRegion& region) {
    // A region kept from an earlier filling of its page would show whatever lies there now.
    if (!atlas.Holds(region)) return;
    const Rect& clip = Clip();
    const float right = clip.Right();
    const float bottom = clip.Bottom();
    bool inside = true;
    for (const Vertex& corner : corners) {
        const Vec2 p = corner.position;
        inside &= p.x >= clip.x && p.x <= right && p.y >= clip.y && p.y <= bottom;
    }
    if (inside) return Append(corners, region.page);

    Corners cut;
    for (const Vertex& corner : corners) {
        // The sum is finite only if both coordinates are; infinities would spoil the shares that
        // Cut computes.
        if (!std::isfinite(corner.position.x + corner.position.y)) return;
        cut.items[cut.count++] = corner;
    }
    cut = Cut(Cut(cut, &Vec2::y, clip.y, 1), &Vec2::y, bottom, -1);
    cut = Cut(Cut(cut, &Vec2::x, clip.x, 1), &Vec2::x, right, -1);
    if (cut.count >= 3) Append(std::span(cut.items).first(cut.count), region.page);
}

void DrawList::Append(std::span<const Vertex> corners, int page) {
    // Shapes that alternate between pages A, B, A make three batches, because merging the two on A
    // would change what covers what.
    if (_batches.empty() || _batches.back().page != page) {
        _batches.push_back({page, static_cast<int>(_polygons.size()), 0});
        atlas.MarkUsed(page);
    }
    ++_batches.back().polygonCount;
    _polygons.push_back({static_cast<int>(_vertices.size()), static_cast<int>(corners.size())});
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
}

void DrawList::PushClip(const Rect& screenRect) {
    const auto round = [](Vec2 p) { return Vec2{std::round(p.x), std::round(p.y)}; };
    // Rounding the corners and not the size makes clips that share an edge at 10.4 meet at pixel
    // 10, with neither gap nor overlap.
    const Rect clip = Rect::Between(round(screenRect.Min()), round(screenRect.Max())).Intersection(Clip());
    // An empty clip is pushed as well, so that each PushClip still pairs with one PopClip.
    _clips.push_back(clip.Empty() ? Rect{} : clip);
}

void DrawList::PopClip() {
    _clips.pop_back();
}

bool DrawList::IsVisible(const Affine& transform, const Rect& rect) const {
    // Tests the bounds of the transformed rectangle, so a turned one may count as visible when
    // only its bounds reach the clip.
    return !Clip().Empty() && transform.Bounds(rect).Overlaps(Clip());
}

float DrawList::RasterScale(const Affine& transform) const {
    const float shown = std::max(transform.xAxis.Length(), transform.yAxis.Length());
    // With a canvas scale of 2 and 3 pixels shown per unit, zoom 0.5 covers up to 1.3, zoom 1 up
    // to 2.6 and zoom 2 up to 5.2, so the result is 4.
    float zoom = kLeastZoom;
    while (zoom < kMostZoom && shown > canvasScale * zoom * kMostMagnification) zoom *= 2;
    return canvasScale * zoom;
}

Affine SnapToPixels(const Affine& transform, const Rect& rect) {
    if (!IsUpright(transform) || rect.w == 0 || rect.h == 0) return transform;
    // Rounds both edges, then solves for the scale and shift that put them there. Start 0, length
    // 10, scale 1.04 and shift 0.3 give edges 0 and 11, so scale 1.1 and shift 0. A mirrored axis
    // keeps its negative scale.
    const auto snap = [](float& scale, float& shift, float start, float length) {
        const float first = std::floor(start * scale + shift + 0.5f);
        const float last = std::floor((start + length) * scale + shift + 0.5f);
        // A hairline keeps one pixel.
        scale = (last != first || scale == 0 ? last - first : std::copysign(1.f, scale)) / length;
        // Uses the new scale, so it must come after it.
        shift = first - start * scale;
    };
    Affine snapped = transform;
    snap(snapped.xAxis.x, snapped.origin.x, rect.x, rect.w);
    snap(snapped.yAxis.y, snapped.origin.y, rect.y, rect.h);
    return snapped;
}

}  // namespace tavern
