#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace tavern {

struct FontName {
    const char* family;
    const char* style;
    const char* package;    // Named in the message when the font is missing.
    float extraWeight = 0;  // Added to every stroke, in ems.
};

// One glyph of a shaped run. Lengths are in ems, and y points down.
struct ShapedGlyph {
    std::uint32_t id;
    int character;  // The first character of the run that it stands for.
    float advance;
    float offsetX;
    float offsetY;
};

// A glyph's coverage, row by row, and where its top left corner lies from the pen.
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// One installed font: shapes characters into glyphs, whatever the size, and rasterises those.
class FontFace {
public:
    // Null, and a reported problem, when the font is not installed or cannot be read.
    static std::unique_ptr<FontFace> Open(const FontName& name);

    FontFace(FT_FaceRec_* face, hb_font_t* shaper, float extraWeight)
        : _face(face), _shaper(shaper), _extraWeight(extraWeight) {}
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    bool Has(char32_t character) const;

    // The run is in display order, and so are the glyphs, which are kerned.
    std::vector<ShapedGlyph> Shape(std::u32string_view run) const;

    // All in pixels. With an `outline`, the band of that width on both sides of the glyph's edge.
    GlyphBitmap Rasterize(std::uint32_t glyph, float size, float outline, float shiftX);

private:
    FT_FaceRec_* _face;
    hb_font_t* _shaper;
    float _extraWeight;
};

}  // namespace tavern
