/*
 * Keeps the atlas pictures of glyphs by face, glyph, size, outline and shift. A lookup rasterises
 * what is new or has lost its region, and a new atlas generation empties the whole map first.
 */
#include "engine/text/glyph_cache.h"

#include <unordered_map>

#include "engine/text/font_face.h"

namespace tavern {
namespace {

struct KeyHash {
    std::size_t operator()(const GlyphKey& key) const {
        // Size 24, outline 3 and shift 2 give (1536 + 3) * 3 + 2 = 4619. Keys that collide are
        // still told apart by their comparison.
        const std::size_t look = (key.size * 64 + key.outline) * GlyphKey::kShiftSteps + key.shift;
        return std::hash<const void*>{}(key.face) ^ (look << 16 | key.glyph);
    }
};

GlyphPicture Rasterize(Atlas& atlas, const GlyphKey& key) {
    const GlyphBitmap bitmap =
        key.face->Rasterize(key.glyph, key.size, float(key.outline) / GlyphKey::kOutlineSteps,
                            float(key.shift) / GlyphKey::kShiftSteps);
    // A blank glyph takes no atlas room. Its width of 0 keeps the lookup below from asking for its
    // region.
    if (bitmap.coverage.empty()) return {};
    return {atlas.AddCoverage(bitmap.width, bitmap.height, bitmap.coverage),
            {float(bitmap.left), float(bitmap.top), float(bitmap.width), float(bitmap.height)}};
}

}  // namespace

const GlyphPicture& CachedGlyph(Atlas& atlas, const GlyphKey& key) {
    static std::unordered_map<GlyphKey, GlyphPicture, KeyHash> pictures;
    static std::uint32_t generation = 0;
    if (generation != atlas.Generation()) pictures.clear();
    generation = atlas.Generation();

    const auto [entry, isNew] = pictures.try_emplace(key);
    GlyphPicture& picture = entry->second;
    // A huge glyph has a page of its own, which can go at any time.
    if (isNew || (picture.bounds.w > 0 && !atlas.Holds(picture.region))) picture = Rasterize(atlas, key);
    return picture;
}

}  // namespace tavern
