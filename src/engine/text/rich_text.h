#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavern {

// The tags that a label understands:
//   <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>
//   <size=22> or <size=80%> ... </size>
//   <lt> for a '<' that starts no tag
// Anything else in angle brackets is ordinary text.

// Makes text from outside the game (a player's name, a server's message) show exactly as it is, alone or
// inside a larger tagged text. Arabic in it is shaped.
std::string LiteralText(std::string_view text);

// The characters that a tagged text shows.
std::string StripTags(std::string_view text);

// What the tags that are open at a character say about it.
struct TextStyle {
    std::vector<std::string> openTags;  // As written, outermost first.
    std::optional<std::uint32_t> rgba;
    std::optional<float> size;  // In place of the label's size.
    float scale = 1;            // Of `size`, or else of the label's size.
};

// A tagged text taken apart into characters and their styles.
struct RichText {
    struct Character {
        char32_t code;
        int style;
    };

    static RichText Parse(std::string_view text);

    // The tagged text again, with tags wherever the style changes, so the characters may be reordered first.
    std::string Write() const;

    std::vector<Character> characters;
    std::vector<TextStyle> styles;
};

}  // namespace tavern
