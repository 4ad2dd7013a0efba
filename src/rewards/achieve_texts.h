#pragma once

#include <string>
#include <string_view>

#include "amount/big_amount.h"
#include "tables/content_tables.h"

namespace tavern {

// In place of the name of a tier that is not reached yet.
inline constexpr const char* kUnknownAchieveName = "????";

// A value in its counter's unit: a duration, an amount or a whole number.
std::string AchieveValueText(Achieve counter, const BigAmount& value);
// What the tier asks for, with `target` as its number.
std::string AchieveGoalText(const AchieveData& tier, std::string_view target);

}  // namespace tavern
