/*
 * Draws and measures tagged text from one cache that is filled on demand. Shaping is redone when
 * the text or the font preference has changed, and the layout when the box has, so plain
 * assignments to the fields need no notice. Finding a line's origin reads the cached layout
 * directly, so the layout must be brought up to date before it. Preferred sizes are computed aside
 * and leave the cached layout alone.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <limits>

#include "engine/render/draw_list.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_painter.h"
#include "engine/text/text_layout.h"

namespace tavern {
namespace {

// In ems, around the baseline.
constexpr float kCaretAscent = 0.9f;
// Reaches 0.2 ems below the baseline, given the ascent above.
constexpr float kCaretHeight = 1.1f;

// Both alignments count 0, 1, 2 from the start of the spare room to its end.
template <class Alignment>
float Aligned(Alignment alignment, float spare) {
    // Centred text gets half: 15 of 30. Negative room lets text that is too long stick out evenly
    // on both sides.
    return spare * static_cast<int>(alignment) / 2;
}

// A tag replaces the hue, but the label still fades as a whole.
Color Tagged(Color color, const TextStyle& style) {
    // The low byte is the tag's alpha and multiplies the label's, so 0x80 leaves about half of it.
    return style.rgba ? Color::Hex(*style.rgba >> 8, color.a * (*style.rgba & 0xFF) / 255) : color;
}

}  // namespace

struct Label::Cache {
    FontPreference preference;
    ShapedText text;
    // Unset until the first layout, and unset equals no box.
    std::optional<TextBox> box;
    TextLayout layout;
};

Label::Label() = default;
// Defined here, where the cache is a complete type, as its owning pointer needs for deletion.
Label::~Label() = default;

void Label::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _isShaped = false;
}

std::string Label::PlainText() const {
    return StripTags(_text);
}

Vec2 Label::PreferredSize() const {
    return PreferredSize(wrap ? node().Size().x : 0);
}

Vec2 Label::PreferredSize(float maxWidth) const {
    // The size is passed as both largest and smallest, so nothing shrinks, and the height of 0
    // sets no limit.
    return TextLayout::Fit(Shaped().text, {maxWidth, 0, size, size, lineSpacing, wrap}).extent;
}

float Label::FittedSize() const {
    return LaidOut(node().Size()).layout.size;
}

bool Label::Overflows() const {
    return LaidOut(node().Size()).layout.overflows;
}

int Label::CharacterCount() const {
    return static_cast<int>(Shaped().text.characters.size());
}

Rect Label::CaretRect(int count) const {
    const Rect rect = node().LocalRect();
    const Cache& cache = LaidOut(rect.Size());
    const ShapedText& text = cache.text;
    const float height = kCaretHeight * cache.layout.size;
    if (text.characters.empty()) {
        return {rect.x + Aligned(align, rect.w), rect.y + Aligned(verticalAlign, rect.h - height), 0, height};
    }

    // Reading order leads to the character before the caret, or to the first one when the count is
    // 0. The clamp needs at least one character, which is why empty text has returned above.
    const int index = text.readingOrder[std::clamp(count - 1, 0, CharacterCount() - 1)];
    const TextLayout::Place& place = cache.layout.places[index];
    // After a character means its right side, or its left if it reads leftward. At count 0 the
    // caret goes before the first character, so the sides swap.
    const bool isRightOfIt = (count > 0) != text.characters[index].readsLeftward;
    const Vec2 origin = LineOrigin(rect, place.line);
    const float x = place.x + (isRightOfIt ? text.characters[index].advance * place.size : 0);
    return {origin.x + x, origin.y - kCaretAscent * cache.layout.size, 0, height};
}

void Label::Draw(DrawList& list, const DrawState& state) const {
    if (_text.empty() || color.a * state.alpha <= 0) return;
    // A label that is scrolled out of sight is not even shaped. One without a box may reach anywhere.
    if (!state.rect.Empty() && !list.IsVisible(state.transform, state.rect.Grown(size))) return;
    // All outlines go first, or one letter's would bite into its neighbour.
    if (outlineWidth > 0) DrawGlyphs(list, state, outlineWidth);
    DrawGlyphs(list, state, 0);
}

void Label::DrawGlyphs(DrawList& list, const DrawState& state, float outline) const {
    const Cache& cache = LaidOut(state.rect.Size());
    const int shown = visibleCharacters.value_or(std::numeric_limits<int>::max());
    // The outline shrinks with the text: 4 at size 24 becomes 2 when the text is fitted at 12.
    const float shrunkOutline = outline * cache.layout.size / size;
    GlyphPainter painter(list, state.transform);
    for (const ShapedText::Glyph& glyph : cache.text.glyphs) {
        const TextLayout::Place& place = cache.layout.places[glyph.character];
        // The rank follows reading order, and skipped glyphs keep their places, so revealing more
        // moves nothing.
        if (place.rank >= shown) continue;
        Color ink = Tagged(color, cache.text.styles[cache.text.characters[glyph.character].style]);
        ink.a *= state.alpha;
        // Outlines overlap and would linger as a dark blot, so they fade faster than the letters.
        if (outline > 0) ink = outlineColor.WithAlpha(outlineColor.a * ink.a * ink.a);
        const Vec2 offset{place.x + glyph.x * place.size, glyph.y * place.size};
        painter.Paint(glyph, LineOrigin(state.rect, place.line), offset, place.size, shrunkOutline, ink);
    }
}

Label::Cache& Label::Shaped() const {
    // The flag is tested first because there is no cache before the first shaping.
    if (!_isShaped || _cache->preference != Fonts::Preference()) {
        // The new cache has no box, so the old layout goes with the old text. References to the
        // former cache end here.
        _cache = std::make_unique<Cache>(Fonts::Preference(), ShapedText::Shape(_text));
        _isShaped = true;
    }
    return *_cache;
}

const Label::Cache& Label::LaidOut(Vec2 room) const {
    Cache& cache = Shaped();
    // Without shrinking, the smallest size equals the full one, which leaves the fit no choice.
    const TextBox box{room.x, room.y, size, shrinkToFit ? minSize : size, lineSpacing, wrap};
    if (cache.box != box) {
        cache.box = box;
        cache.layout = TextLayout::Fit(cache.text, box);
    }
    return cache;
}

Vec2 Label::LineOrigin(const Rect& rect, int line) const {
    const TextLayout& layout = _cache->layout;
    return {rect.x + Aligned(align, rect.w - layout.lines[line].width),
            rect.y + Aligned(verticalAlign, rect.h - layout.extent.y) + layout.lines[line].baseline};
}

}  // namespace tavern
