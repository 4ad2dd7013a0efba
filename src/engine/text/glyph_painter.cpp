/*
 * Picks a cached picture for each glyph and adds it to the draw list as a quad. The constructor
 * settles the scale and whether the transform is upright; from that, painting either snaps the
 * picture to whole pixels or lets the transform stretch it.
 */
#include "engine/text/glyph_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/text/glyph_cache.h"

namespace tavern {
namespace {

// Larger letters are evenly spaced on whole pixels.
constexpr int kLargestShiftedSize = 36;
// Larger letters are stretched.
constexpr int kLargestPictureSize = 256;
constexpr float kScaleTolerance = 0.002f;

bool IsUprightAtScale(const Affine& transform, float scale) {
    // Both axes count, so a turn shows as well as a stretch: 0.1 degrees moves each axis by about
    // 0.0017 of the scale, together more than the tolerance.
    const float error =
        (transform.xAxis - Vec2{scale, 0}).Length() + (transform.yAxis - Vec2{0, scale}).Length();
    return error < kScaleTolerance * scale;
}

}  // namespace

GlyphPainter::GlyphPainter(DrawList& list, const Affine& transform)
    : _list(list),
      _transform(transform),
      _scale(list.RasterScale(transform)),
      _isAtRest(IsUprightAtScale(transform, _scale)) {}

void GlyphPainter::Paint(const ShapedText::Glyph& glyph, Vec2 lineOrigin, Vec2 offset, float size,
                         float outline, Color color) {
    GlyphKey key{glyph.face, glyph.id, std::clamp<int>(std::lround(size * _scale), 1, kLargestPictureSize)};
    const float unitsPerTexel = size / key.size;
    // Rounds up to half texels but forgives a quarter of a step: 1.1 texels are 2.2 steps and
    // become 2, while 1.2 texels are 2.4 steps and become 3.
    if (outline > 0) key.outline = std::ceil(outline / unitsPerTexel * GlyphKey::kOutlineSteps - 0.25f);

    Affine place;
    if (_isAtRest && key.size < kLargestPictureSize) {
        // The line is snapped as a whole, so that its letters do not shiver while it moves.
        const Vec2 origin = _transform.Apply(lineOrigin);
        const float steps = key.size <= kLargestShiftedSize ? GlyphKey::kShiftSteps : 1;
        // With three steps at scale 1, an offset of 10.4 becomes 31 / 3. The quad then goes to
        // pixel 10 and the picture with shift 1 supplies the remaining third.
        const float x = std::round(offset.x * _scale * steps) / steps;
        key.shift = std::lround((x - std::floor(x)) * steps);
        place.origin = {std::round(origin.x) + std::floor(x),
                        std::round(origin.y) + std::round(offset.y * _scale)};
    } else {
        place = _transform * Affine::Of(lineOrigin + offset, {unitsPerTexel, unitsPerTexel});
    }
    const GlyphPicture& picture = CachedGlyph(_list.atlas, key);
    if (picture.bounds.w > 0) _list.AddQuad(place, picture.bounds, picture.region, color);
}

}  // namespace tavern
