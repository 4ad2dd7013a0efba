#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/render/atlas.h"

namespace tavern {

enum class Blend { normal, additive };

// A corner in screen pixels. Its colour is premultiplied and packed as 0xAABBGGRR; an additive corner
// has no alpha, so that both blends share one batch.
struct Vertex {
    Vec2 position;
    Vec2 texel;
    std::uint32_t color = 0;
};

// Everything that one frame shows, back to front, as convex polygons that are already clipped.
// Only a change of atlas page starts a new draw call.
class DrawList {
public:
    using Clock = std::chrono::steady_clock;

    struct Polygon {
        int firstVertex, vertexCount;
    };
    struct Batch {
        int page, firstPolygon, polygonCount;
    };

    explicit DrawList(Atlas& atlas) : atlas(atlas) {}

    // Forgets the last frame and starts one of the given size in pixels.
    void Begin(Vec2 screenSize);

    // `transform` takes the local coordinates of `rect` to screen pixels.
    void AddQuad(const Affine& transform, const Rect& rect, const AtlasRegion& region, Color color,
                 Blend blend = Blend::normal);
    void AddGradientQuad(const Affine& transform, const Rect& rect, const AtlasRegion& region, Color top,
                         Color bottom, Blend blend = Blend::normal);
    void AddFill(const Affine& transform, const Rect& rect, Color color);
    // A triangle cut out of that quad; its corners run from (0, 0) to (1, 1) across `rect`.
    void AddTriangle(const Affine& transform, const Rect& rect, const AtlasRegion& region,
                     std::span<const Vec2, 3> corners, Color color, Blend blend = Blend::normal);

    // Narrows drawing to a rectangle of screen pixels, within the clips already in force.
    void PushClip(const Rect& screenRect);
    void PopClip();
    const Rect& Clip() const { return _clips.back(); }
    // Whether any of the rectangle could show through the clip.
    bool IsVisible(const Affine& transform, const Rect& rect) const;

    // Pixels per local unit at which to rasterise something drawn under `transform`. It moves in
    // octaves around the canvas's own scale, so a tween that scales a node asks for few sizes.
    float RasterScale(const Affine& transform) const;

    const std::vector<Batch>& Batches() const { return _batches; }
    std::span<const Polygon> PolygonsOf(const Batch& batch) const {
        return std::span(_polygons).subspan(batch.firstPolygon, batch.polygonCount);
    }
    std::span<const Vertex> CornersOf(const Polygon& polygon) const {
        return std::span(_vertices).subspan(polygon.firstVertex, polygon.vertexCount);
    }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    int DrawCalls() const { return static_cast<int>(_batches.size()); }
    Vec2 ScreenSize() const { return _clips.front().Size(); }

    Atlas& atlas;
    // Pixels per unit of the canvas being drawn.
    float canvasScale = 1;
    // A sprite that is not rasterised by then joins a later frame. Without it, the frame waits for all.
    std::optional<Clock::time_point> deadline;
    // How long a frame waits for new pictures; those not ready by then show a frame later. Painting in
    // software takes most of a frame by itself, so it leaves the pictures less.
    static constexpr auto kRasterisingBudget = std::chrono::milliseconds(12);
    static constexpr auto kSoftwareRasterisingBudget = std::chrono::milliseconds(4);

private:
    void AddPackedQuad(const Affine& transform, const Rect& rect, const AtlasRegion& region,
                       std::uint32_t top, std::uint32_t bottom);
    void AddPolygon(std::span<const Vertex> corners, const AtlasRegion& region);
    void Append(std::span<const Vertex> corners, int page);

    std::vector<Vertex> _vertices;
    std::vector<Polygon> _polygons;
    std::vector<Batch> _batches;
    std::vector<Rect> _clips{Rect{}};
};

inline bool IsUpright(const Affine& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

// The transform moved and stretched by under a pixel so that an upright `rect` covers whole pixels.
Affine SnapToPixels(const Affine& transform, const Rect& rect);

}  // namespace tavern
