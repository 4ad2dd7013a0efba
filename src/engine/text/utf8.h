#pragma once

#include <string>
#include <string_view>

namespace tavern {

// Removes the first character from a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

void AppendUtf8(std::string& text, char32_t character);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace tavern
