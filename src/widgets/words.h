#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "tables/text_format.h"

// Texts as the screens need them.
namespace tavern {

// The text of a key in the player's language, ready to be shown.
std::string Tr(std::string_view key);

// The same with {0}, {1}, ... filled in.
template <class First, class... Rest>
std::string Tr(std::string_view key, const First& first, const Rest&... rest) {
    return Format(Tr(key), first, rest...);
}

bool IsRightToLeft();

// Joins pieces that are given in reading order. Labels draw from left to right, so for Arabic the last
// piece comes first: InReadingOrder({"+", "25", "%"}) is "+25%" or "%25+".
std::string InReadingOrder(std::initializer_list<std::string_view> pieces);

}  // namespace tavern
