/*
 * Turns tagged text into glyphs and the facts that line breaking needs. Shape copies the parsed
 * characters until a line feed, then EndParagraph picks a direction for the new range and works
 * out its reading order, break points and glyphs. The break points are found by walking the
 * reading order, so that has to be filled in first. All paragraphs share the same vectors, and
 * every index counts from the start of the whole text.
 */
#include "engine/text/shaped_text.h"

#include <fribidi.h>
#include <linebreak.h>

#include <algorithm>
#include <mutex>
#include <numeric>
#include <span>
#include <string>

#include "engine/text/arabic_shaper.h"
#include "engine/text/font_face.h"
#include "engine/text/fonts.h"

namespace tavern {
namespace {

using Paragraph = ShapedText::Paragraph;

constexpr char32_t kStandIn = U'?';

std::size_t gShapeCount = 0;

bool IsHangul(char32_t code) {
    // Whole syllables only; single Korean letters lie outside this range.
    return code >= 0xAC00 && code <= 0xD7A3;
}

bool IsLeftToRightLetter(char32_t code) {
    return fribidi_get_bidi_type(code) == FRIBIDI_TYPE_LTR;
}

bool IsLetterOrDigit(char32_t code) {
    return IsLeftToRightLetter(code) || FRIBIDI_IS_NUMBER(fribidi_get_bidi_type(code));
}

// The end of the number or Latin phrase that starts at `begin` inside an Arabic paragraph. Spaces hold a
// phrase together, but two numbers side by side are read from the right like words.
int EndOfLeftToRightRun(const ShapedText& text, int begin, int limit) {
    // `end` moves only past letters and digits, so punctuation counts only when more of the run
    // follows: "Level 5!" ends after the 5, and "1,440" stays whole. "12 34" ends after 12, as no
    // letter has come before the space. A first character of any other kind returns `begin`, an
    // empty run.
    int end = begin;
    bool hasLetter = false;
    for (int i = begin; i < limit; ++i) {
        const char32_t code = text.characters[i].code;
        if (IsLetterOrDigit(code)) {
            end = i + 1;
            hasLetter |= IsLeftToRightLetter(code);
        } else if (i == begin || ArabicShaper::IsArabic(code) || (code == U' ' && !hasLetter)) {
            break;
        }
    }
    return end;
}

void AppendReadingOrder(ShapedText& text, const Paragraph& paragraph) {
    std::vector<int>& order = text.readingOrder;
    order.resize(paragraph.end);
    std::iota(order.begin() + paragraph.begin, order.end(), paragraph.begin);
    if (!paragraph.isRightToLeft) return;

    // Runs that read from the left are turned twice, and so keep their order.
    for (int i = paragraph.begin; i < paragraph.end;) {
        // With a number at 1 and 2 among five characters, 0 1 2 3 4 becomes 0 2 1 3 4, and the
        // last reversal makes it 4 3 1 2 0. An empty run marks its character as leftward and moves
        // on by one.
        const int end = EndOfLeftToRightRun(text, i, paragraph.end);
        text.characters[i].readsLeftward = end == i;
        std::reverse(order.begin() + i, order.begin() + end);
        i = std::max(i + 1, end);
    }
    std::reverse(order.begin() + paragraph.begin, order.end());
}

// The standard rules would also break inside a Korean word and inside a rate such as "1,440/s".
bool BelongTogether(char32_t before, char32_t after) {
    // After a space the answer is no, which leaves the standard rules to decide and lets a Korean
    // word start a line.
    return before != U' ' &&
           (IsHangul(after) || (IsHangul(before) && IsLetterOrDigit(after)) || before == U'/');
}

void MarkBreaks(ShapedText& text, const Paragraph& paragraph) {
    static std::once_flag once;
    std::call_once(once, init_linebreak);

    const auto order = std::span(text.readingOrder).subspan(paragraph.begin);
    if (order.empty()) return;
    std::vector<utf32_t> codes;
    for (const int i : order) codes.push_back(text.characters[i].code);
    std::string breaks(codes.size(), LINEBREAK_NOBREAK);
    if (!paragraph.isRightToLeft) set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());

    // Stops before the last character, since the paragraph ends there anyway. In Arabic, only the
    // last of several spaces allows a break, so the next line does not begin with a space.
    for (std::size_t i = 0; i + 1 < codes.size(); ++i) {
        // Arabic brackets are mirrored by now, which would mislead the rules; its words end at spaces.
        text.characters[order[i]].canBreakAfter =
            paragraph.isRightToLeft
                ? codes[i] == U' ' && codes[i + 1] != U' '
                : breaks[i] == LINEBREAK_ALLOWBREAK && !BelongTogether(codes[i], codes[i + 1]);
    }
}

void ShapeRun(ShapedText& text, FontFace* face, int begin, std::u32string_view run) {
    // Without a face the characters get no glyphs and keep an advance of 0.
    if (!face) return;
    for (const ShapedGlyph& glyph : face->Shape(run)) {
        const int index = begin + glyph.character;
        float& advance = text.characters[index].advance;
        // One character may have several glyphs. Each starts where the advances before it end, so
        // after a glyph of 0.5 the next lies at 0.5 plus its own offset.
        text.glyphs.push_back({face, glyph.id, index, advance + glyph.offsetX, glyph.offsetY});
        advance += glyph.advance;
    }
}

// Shapes each stretch of characters that one face draws.
void ShapeRuns(ShapedText& text, const Paragraph& paragraph) {
    std::u32string run;
    FontFace* runFace = nullptr;
    int runBegin = paragraph.begin;
    for (int i = paragraph.begin; i < paragraph.end; ++i) {
        char32_t code = text.characters[i].code;
        FontFace* face = nullptr;
        if (!Fonts::IsInvisible(code)) {
            face = Fonts::FaceFor(code);
            // Changes only the local `code`, so the run draws '?' while the text keeps its own
            // character. If no face has '?' either, the character is left undrawn.
            if (!face) face = Fonts::FaceFor(code = kStandIn);
        }
        if (face != runFace) {
            ShapeRun(text, runFace, runBegin, run);
            run.clear();
            runFace = face;
            runBegin = i;
        }
        // Exactly one code is added per character, so that positions in the run plus `runBegin`
        // are indices into `characters`.
        run += code;
    }
    // The last run has no change of face after it to send it off.
    ShapeRun(text, runFace, runBegin, run);
}

// Takes all characters added since the last paragraph, possibly none. A single Arabic character
// makes the whole paragraph read from the right.
void EndParagraph(ShapedText& text) {
    const int begin = text.paragraphs.empty() ? 0 : text.paragraphs.back().end;
    const bool isRightToLeft = std::ranges::any_of(std::span(text.characters).subspan(begin),
                                                   ArabicShaper::IsArabic, &ShapedText::Character::code);
    const Paragraph paragraph{begin, static_cast<int>(text.characters.size()), isRightToLeft};
    text.paragraphs.push_back(paragraph);
    AppendReadingOrder(text, paragraph);
    MarkBreaks(text, paragraph);
    ShapeRuns(text, paragraph);
}

}  // namespace

ShapedText ShapedText::Shape(std::string_view text) {
    ++gShapeCount;
    RichText parsed = RichText::Parse(text);
    ShapedText shaped{.styles = std::move(parsed.styles)};
    shaped.characters.reserve(parsed.characters.size());
    shaped.glyphs.reserve(parsed.characters.size());
    for (const auto [code, style] : parsed.characters) {
        if (code == U'\n') {
            EndParagraph(shaped);
        } else {
            shaped.characters.push_back({code == U'\t' ? U' ' : code, style});
        }
    }
    // A closing line feed leaves an empty last paragraph: "a\n" has two. Only a wholly empty text
    // has none.
    if (!text.empty()) EndParagraph(shaped);
    return shaped;
}

std::size_t ShapedText::ShapeCount() {
    return gShapeCount;
}

}  // namespace tavern
