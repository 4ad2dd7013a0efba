/*
 * Converts between UTF-8 bytes and code points. TakeCharacter decodes one character and removes
 * its bytes, and DecodeUtf8 repeats that until nothing is left; AppendUtf8 and EncodeUtf8 go the
 * other way. Decoding does not fail but puts U+FFFD for malformed input, whereas encoding expects
 * valid code points.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace tavern {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
// The first character that needs this many bytes; a longer spelling of an earlier one is malformed.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: none for ASCII, two to four for a longer character. A
    // single one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text and is read next, so E2 followed by
        // "A" gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code < kFirstOfLength[length] || code > kLastCharacter || IsSurrogate(code) ? kReplacement : code;
}

void AppendUtf8(std::string& text, char32_t character) {
    if (character < kFirstOfLength[2]) {
        text += static_cast<char>(character);
        return;
    }
    const int length = character < kFirstOfLength[3] ? 2 : character < kFirstOfLength[4] ? 3 : 4;
    // The cast keeps the low byte, E0 for length 3, so U+20AC is written as E2 82 AC.
    text += static_cast<char>(0xFF00 >> length | character >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += TakeCharacter(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text) AppendUtf8(encoded, character);
    return encoded;
}

}  // namespace tavern
