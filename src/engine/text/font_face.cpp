/*
 * Finds an installed font with fontconfig and opens it twice, in FreeType for outlines and in
 * HarfBuzz for shaping. Both use the same path and index, so the glyph ids that shaping yields can
 * be handed to the rasteriser. Shaping works in ems, free of any size, while rasterising sets a
 * pixel size on the FreeType face and overwrites its one glyph slot with each glyph loaded.
 */
#include "engine/text/font_face.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/problems.h"

namespace tavern {
namespace {

struct FontFile {
    std::string path;
    // Picks the face in a collection file that holds several.
    int index;
};

// Lists instead of matching, because a match answers with some other font when ours is missing.
std::optional<FontFile> Locate(const FontName& name) {
    // Loaded by the first call and kept. A failed load is kept as well, and then no font is found.
    static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                              FcConfigDestroy);
    if (!config) return std::nullopt;
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.family, FC_STYLE, FcTypeString,
                                        name.style, nullptr);
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* found = FcFontList(config.get(), pattern, wanted);

    std::optional<FontFile> file;
    FcChar8* path = nullptr;
    if (found && found->nfont > 0 &&
        FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) == FcResultMatch) {
        // The path belongs to the font set, so it is copied before the set is destroyed. The index
        // stays 0 if the pattern names none.
        file = {reinterpret_cast<const char*>(path), 0};
        FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file->index);
    }
    if (found) FcFontSetDestroy(found);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return file;
}

// Kept until the process ends, since static faces are closed in no particular order.
FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    return library;
}

// HarfBuzz counts references: the font holds the face and the face holds the blob. Dropping the
// local references here leaves the font as the only owner, so destroying it later releases all
// three.
hb_font_t* OpenShaper(const FontFile& file) {
    hb_blob_t* blob = hb_blob_create_from_file(file.path.c_str());
    hb_face_t* face = hb_face_create(blob, file.index);
    hb_font_t* font = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

// FreeType measures in 64ths of a pixel, so 1.5 pixels become 96.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

void Stroke(FT_Glyph& glyph, float radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Puts a new glyph in place of the old one, which the last argument frees. Copies of the old
    // pointer are dead afterwards. The radius reaches to both sides of the edge, so 2 gives a band
    // 4 pixels wide.
    FT_Glyph_Stroke(&glyph, stroker, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& drawn) {
    const FT_Bitmap& source = drawn.bitmap;
    // FreeType counts the top upwards from the baseline and the bitmap counts downwards: a glyph
    // that rises 20 pixels gets -20.
    GlyphBitmap bitmap{drawn.left, -drawn.top, static_cast<int>(source.width), static_cast<int>(source.rows)};
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows may be padded, so the source advances by its pitch while only the width is copied.
        const unsigned char* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(const FontName& name) {
    const auto file = Locate(name);
    FT_Face face = nullptr;
    if (!file || FT_New_Face(Library(), file->path.c_str(), file->index, &face) != 0) {
        ReportProblem(fmt::format("Missing font: {} {} (install {})", name.family, name.style, name.package));
        return nullptr;
    }
    // The new object owns both handles and releases them in its destructor.
    return std::make_unique<FontFace>(face, OpenShaper(*file), name.extraWeight);
}

FontFace::~FontFace() {
    hb_font_destroy(_shaper);
    FT_Done_Face(_face);
}

bool FontFace::Has(char32_t character) const {
    const FT_UInt glyph = FT_Get_Char_Index(_face, character);
    // Glyph 0 is the font's sign for a missing character.
    if (glyph == 0) return false;
    // Some fonts list characters that they leave blank, such as the rarer Hangul syllables.
    hb_glyph_extents_t extents{};
    const bool isSpace = hb_unicode_general_category(hb_unicode_funcs_get_default(), character) ==
                         HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR;
    // ASCII and spaces need only be listed, since a space is blank by nature. Others must have a
    // visible width.
    return character < 0x80 || isSpace ||
           (hb_font_get_glyph_extents(_shaper, glyph, &extents) && extents.width != 0);
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view run) const {
    // Digits of one width keep a running counter still. Without ligatures any two letters can be told apart
    // by a tag, a caret or a line break.
    static constexpr hb_feature_t kFeatures[] = {
        {HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    };
    const int length = static_cast<int>(run.size());
    hb_buffer_t* buffer = hb_buffer_create();
    // One element is one character here, so the cluster numbers that come back are indices into
    // the run.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()), length, 0, length);
    // The run is in display order already. Left to be guessed, the direction of Arabic would be
    // right to left and turn it round again. The guess below fills in only what is unset, such as
    // the script.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // The face, not the process's locale, decides the regional forms.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_shaper, buffer, kFeatures, std::size(kFeatures));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // The shaper has no scale of its own, so its lengths are in font units: with 1000 to the em,
    // an advance of 600 becomes 0.6.
    const float em = 1.0f / _face->units_per_EM;
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {infos[i].codepoint, static_cast<int>(infos[i].cluster), places[i].x_advance * em,
                     places[i].x_offset * em, -places[i].y_offset * em};
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

GlyphBitmap FontFace::Rasterize(std::uint32_t glyph, float size, float outline, float shiftX) {
    // Light hinting snaps only heights to the pixel grid, so the shaped advances stay true.
    if (FT_Set_Char_Size(_face, 0, ToFixed(size), 0, 0) != 0 ||
        FT_Load_Glyph(_face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }
    // The extra weight follows the size: 0.022 ems at 50 pixels make 1.1 pixels.
    const float thickening = _extraWeight * size;
    FT_Outline_Embolden(&_face->glyph->outline, ToFixed(thickening));
    // Emboldening grows the outline to the right of its origin, so half of the growth is taken
    // back to keep the letter centred in its advance.
    FT_Outline_Translate(&_face->glyph->outline, ToFixed(shiftX - thickening / 2), 0);
    FT_Glyph image = nullptr;
    // Takes a copy out of the slot, so the weight and the shift must be applied before this, and
    // the stroke works on the copy.
    if (FT_Get_Glyph(_face->glyph, &image) != 0) return {};
    if (outline > 0) Stroke(image, outline);

    GlyphBitmap bitmap;
    // On success the outline is freed and `image` becomes the bitmap; on failure it is still the
    // outline. Either way one glyph is left to release below.
    if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(image));
    }
    FT_Done_Glyph(image);
    return bitmap;
}

}  // namespace tavern
