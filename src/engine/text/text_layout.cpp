/*
 * Breaks a shaped text into lines and looks for the largest size at which it fits its box. Each
 * Typesetter is one attempt at one size: its constructor gives every character a rank and a size,
 * and Run fills the lines, adds up the extent and notes whether it overflows. Lines are ranges of
 * ranks, positions in reading order, while places are stored in display order; CharacterAt and
 * PlaceAt translate between the two. Fit compares the attempts.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavern {
namespace {

// In ems, and the same for every font, so that a fallback character does not move its line.
constexpr float kLineHeight = 1.25f;
constexpr float kArabicLineGap = 0.25f;     // Its letters reach further up and down.
constexpr float kMiddleToBaseline = 0.36f;  // Half a capital, which centres capitals and digits in the line.
constexpr float kBlankMargin = 0.25f;       // Of the outer lines' height; it may hang out of the box.

// Slack for float sums, so that a text exactly as long as its box still fits.
constexpr float kRounding = 0.01f;

float Limit(float length) {
    return length > 0 ? length + kRounding : std::numeric_limits<float>::infinity();
}

// Lays a text out at one size.
class Typesetter {
public:
    Typesetter(const ShapedText& text, const TextBox& box, float size) : _text(text), _box(box) {
        _layout.size = size;
        _layout.places.resize(text.characters.size());
        for (int rank = 0; const int i : text.readingOrder) {
            const TextStyle& style = text.styles[text.characters[i].style];
            // Tagged sizes are meant for the box's full size and shrink along with it: size 20 in
            // a box of 40, tried at 30, becomes 15.
            const float tagged = style.size ? *style.size * size / box.size : size;
            _layout.places[i] = {.rank = rank++, .size = tagged * style.scale};
        }
    }

    // Moves the layout out, so a Typesetter runs once. The inner loop runs at least once per
    // paragraph, which gives an empty one its line, and it ends because FindLineEnd takes at least
    // one character when there is one.
    TextLayout Run() && {
        for (const auto& paragraph : _text.paragraphs) {
            int begin = paragraph.begin;
            do {
                const int end = _box.wrap ? FindLineEnd(begin, paragraph.end) : paragraph.end;
                AddLine(begin, end, paragraph);
                begin = end;
            } while (begin < paragraph.end);
        }
        // At size 20 a single line is 25 high, of which 5 may hang out, so it fits a box 20 high.
        _layout.overflows = _layout.extent.x > Limit(_box.width) ||
                            _layout.extent.y - kBlankMargin * _layout.size > Limit(_box.height);
        return std::move(_layout);
    }

private:
    const ShapedText::Character& CharacterAt(int rank) const {
        return _text.characters[_text.readingOrder[rank]];
    }
    TextLayout::Place& PlaceAt(int rank) { return _layout.places[_text.readingOrder[rank]]; }
    float AdvanceAt(int rank) { return CharacterAt(rank).advance * PlaceAt(rank).size; }

    // Spaces and characters without width never start a new line; they may run past the edge. The
    // first character stays even if it is too wide by itself. With no break point behind it, the
    // line is cut in mid-word and `splitsWord` is set, which makes Fit try smaller sizes.
    int FindLineEnd(int begin, int limit) {
        float width = 0;
        int lastBreak = begin;
        for (int rank = begin; rank < limit; ++rank) {
            width += AdvanceAt(rank);
            const bool needsRoom = CharacterAt(rank).code != U' ' && CharacterAt(rank).advance > 0;
            if (needsRoom && rank > begin && width > Limit(_box.width)) {
                if (lastBreak > begin) return lastBreak;
                _layout.splitsWord = true;
                return rank;
            }
            if (CharacterAt(rank).canBreakAfter) lastBreak = rank + 1;
        }
        return limit;
    }

    void AddLine(int begin, int end, const ShapedText::Paragraph& paragraph) {
        const int index = static_cast<int>(_layout.lines.size());
        // The largest character sets the line's height; an empty line takes the size of the
        // attempt.
        float size = begin == end ? _layout.size : 0;
        for (int rank = begin; rank < end; ++rank) {
            PlaceAt(rank).line = index;
            size = std::max(size, PlaceAt(rank).size);
        }
        // Trailing spaces drop out of the line's range and width, though they keep their line
        // number and have already counted towards its height.
        if (_box.wrap) {
            while (end > begin && CharacterAt(end - 1).code == U' ') --end;
        }

        float& bottom = _layout.extent.y;
        // Extra spacing goes between lines, not above the first. At size 20 a spacing of 1.2 adds
        // 0.2 * 1.25 * 20 = 5, and an Arabic line adds another 5.
        if (index > 0) {
            bottom += size *
                      ((_box.lineSpacing - 1) * kLineHeight + (paragraph.isRightToLeft ? kArabicLineGap : 0));
        }
        // At size 20 the baseline lies 12.5 + 7.2 = 19.7 below the top of the line.
        const float baseline = bottom + size * (kLineHeight / 2 + kMiddleToBaseline);
        bottom += size * kLineHeight;
        _layout.lines.push_back({begin, end, PlaceLeftToRight(begin, end), baseline});
        _layout.extent.x = std::max(_layout.extent.x, _layout.lines.back().width);
    }

    // Reading order decides which characters share a line; within it they stand in display order.
    float PlaceLeftToRight(int begin, int end) {
        _line.assign(_text.readingOrder.begin() + begin, _text.readingOrder.begin() + end);
        // Indices into `characters` are in display order, so sorting them puts the line from left
        // to right.
        std::ranges::sort(_line);
        float x = 0;
        for (const int i : _line) {
            _layout.places[i].x = x;
            x += _text.characters[i].advance * _layout.places[i].size;
        }
        return x;
    }

    const ShapedText& _text;
    const TextBox& _box;
    TextLayout _layout;
    std::vector<int> _line;
};

bool Fits(const TextLayout& layout) {
    return !layout.overflows && !layout.splitsWord;
}

}  // namespace

TextLayout TextLayout::Fit(const ShapedText& text, const TextBox& box) {
    TextLayout best = Typesetter(text, box, box.size).Run();
    if (Fits(best) || box.minSize >= box.size) return best;

    // Whole sizes only, so that shrunken labels share their glyphs.
    best = Typesetter(text, box, box.minSize).Run();
    // `best` fits and `tooLarge` does not, and each trial narrows the gap. If even the smallest
    // size fails, the loop is skipped and that layout is returned as it is.
    for (float tooLarge = box.size; Fits(best);) {
        // The middle, rounded to a whole size: 10 and 20 try 15. Neighbours such as 19 and 20 give
        // 20, which ends the search.
        const float size = std::floor((best.size + tooLarge + 1) / 2);
        if (size <= best.size || size >= tooLarge) break;
        TextLayout trial = Typesetter(text, box, size).Run();
        if (Fits(trial)) {
            best = std::move(trial);
        } else {
            tooLarge = size;
        }
    }
    return best;
}

}  // namespace tavern
