#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/text/shaped_text.h"

namespace tavern {

// The room that a text has and how it may use it. A side of zero length sets no limit.
struct TextBox {
    float width = 0;
    float height = 0;
    float size = 0;
    float minSize = 0;
    float lineSpacing = 1;
    bool wrap = false;

    bool operator==(const TextBox&) const = default;
};

// A shaped text broken into lines, at the largest size that fits its box. Aligning is left to drawing.
struct TextLayout {
    struct Line {
        int begin;  // A range of the text's reading order.
        int end;
        float width = 0;
        float baseline = 0;  // From the top of the text.
    };

    struct Place {
        int line = 0;
        int rank = 0;  // How many characters are read before this one.
        float x = 0;   // From the left end of the line.
        float size = 0;
    };

    static TextLayout Fit(const ShapedText& text, const TextBox& box);

    float size = 0;
    Vec2 extent;
    bool overflows = false;
    bool splitsWord = false;
    std::vector<Line> lines;
    std::vector<Place> places;  // One for each of the text's characters.
};

}  // namespace tavern
