#pragma once

#include "engine/math.h"
#include "engine/text/shaped_text.h"

namespace tavern {

class DrawList;

// Draws glyphs under one transform. At rest they land on whole pixels, one texel to a pixel; while a tween
// scales or turns them, the same pictures are stretched.
class GlyphPainter {
public:
    GlyphPainter(DrawList& list, const Affine& transform);

    // `offset` leads from the line's origin to the pen. With an `outline`, draws that instead of the glyph.
    void Paint(const ShapedText::Glyph& glyph, Vec2 lineOrigin, Vec2 offset, float size, float outline,
               Color color);

private:
    DrawList& _list;
    Affine _transform;
    float _scale;
    bool _isAtRest;
};

}  // namespace tavern
