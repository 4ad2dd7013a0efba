#pragma once

#include <cstdint>

#include "engine/math.h"
#include "engine/render/atlas.h"

namespace tavern {

class FontFace;

// One picture of a glyph. The steps are coarse so that few pictures are made.
struct GlyphKey {
    static constexpr int kOutlineSteps = 2;
    static constexpr int kShiftSteps = 3;

    FontFace* face;
    std::uint32_t glyph;
    int size;     // In pixels.
    int outline;  // In steps of a pixel; 0 for the glyph itself.
    int shift;    // How far the pen is past a whole pixel, in steps.

    bool operator==(const GlyphKey&) const = default;
};

struct GlyphPicture {
    AtlasRegion region;
    Rect bounds;  // In pixels from the pen; empty for a blank glyph.
};

// Rasterises the glyph into the atlas the first time it is asked for, and again after the atlas was cleared.
const GlyphPicture& CachedGlyph(Atlas& atlas, const GlyphKey& key);

}  // namespace tavern
