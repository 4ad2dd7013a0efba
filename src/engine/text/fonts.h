#pragma once

#include <string_view>

namespace tavern {

class FontFace;

// Which faces come first. The same Han character is drawn differently in Japan, on the mainland and in
// Taiwan.
enum class FontPreference { latin, korean, japanese, simplifiedChinese, traditionalChinese, arabic };

// The system's fonts that text is drawn with. Every preference falls back on all the others, so any label
// can show any language. A font is opened when the first character needs it.
class Fonts {
public:
    // Labels follow the next time they are drawn or measured.
    static void SetPreference(FontPreference preference);
    static FontPreference Preference();

    // Whether some font can draw the character, or every character of a UTF-8 text. Reports nothing.
    static bool HasCharacter(char32_t character);
    static bool HasCharacters(std::string_view text);

    // The first face that has the character; null, and a reported problem, when none has.
    static FontFace* FaceFor(char32_t character);

    // Line ends, joiners and the like, which need no glyph.
    static bool IsInvisible(char32_t character);
};

}  // namespace tavern
