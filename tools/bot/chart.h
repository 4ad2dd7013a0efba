#pragma once

#include <string>
#include <vector>

#include "bot/journal.h"

namespace tavern::bot {

// An SVG picture of the day, the income and the lotus earned over the hours played.
std::string ChartOf(const std::vector<Sample>& samples, const std::string& title);

}  // namespace tavern::bot
