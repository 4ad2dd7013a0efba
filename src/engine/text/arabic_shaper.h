#pragma once

#include <string>
#include <string_view>

namespace tavern {

// Turns Arabic as it is typed and stored into what a label draws from left to right: joined letters in
// display order. A screen can then put a number on either side by plain concatenation.
class ArabicShaper {
public:
    // Numbers, Latin words and placeholders such as {0} keep their own order, and tags stay around the
    // words they marked. A placeholder is placed as a number would be. A line that has no Arabic, or is
    // shaped already, is left alone.
    static std::string Shape(std::string_view logical);

    // Whether a character belongs to the Arabic script, shaped or not.
    static bool IsArabic(char32_t character);
};

}  // namespace tavern
