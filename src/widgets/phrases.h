#pragma once

#include <string>
#include <string_view>

// Bits of text that many screens put together.
namespace tavern {

// "Day 12", in reading order.
std::string DayText(int stage);
// "+12", in reading order.
std::string GainText(std::string_view amount);
// In the pink that marks the number or the name that a sentence is about.
std::string Emphasised(std::string_view text);

}  // namespace tavern
