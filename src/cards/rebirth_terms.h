#pragma once

#include <string>

namespace tavern {

struct RebirthData;

// The two rows that multiply everything double again at every so many levels.
inline constexpr int kRebirthDoublingLevels = 10;
bool IsDoublingRow(const RebirthData& row);

// The lotus that takes a rebirth upgrade from `level` to the next. It may have a fraction.
double RebirthUpgradeCost(const RebirthData& row, int level);

// What the upgrade gives at a level, as a bare number and with its unit.
std::string RebirthEffectNumber(const RebirthData& row, int level);
std::string RebirthEffectText(const RebirthData& row, int level);

}  // namespace tavern
