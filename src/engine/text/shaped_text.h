#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/rich_text.h"

namespace tavern {

class FontFace;

// A tagged text as glyphs, measured in ems. It is made once per text and serves every size and box.
struct ShapedText {
    struct Glyph {
        FontFace* face;
        std::uint32_t id;
        int character;
        float x;  // From the character's left edge.
        float y;
    };

    struct Character {
        char32_t code;
        int style;
        float advance = 0;
        bool readsLeftward = false;
        bool canBreakAfter = false;  // Before the next character in reading order.
    };

    // The text between two line feeds, as a range of `characters` and likewise of `readingOrder`.
    struct Paragraph {
        int begin;
        int end;
        bool isRightToLeft;
    };

    static ShapedText Shape(std::string_view text);

    // How many texts have been shaped since launch.
    static std::size_t ShapeCount();

    std::vector<Character> characters;  // In display order, without the line feeds.
    std::vector<int> readingOrder;      // Indices into `characters`; Arabic runs backwards.
    std::vector<Paragraph> paragraphs;
    std::vector<Glyph> glyphs;
    std::vector<TextStyle> styles;
};

}  // namespace tavern
