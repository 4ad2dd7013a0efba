#pragma once

#include <string_view>

#include "state/state_types.h"

namespace tavern {

inline constexpr const char* kFirstFacility = "E001";
// Never on sale: it opens by itself with the first facility's early levels, and opens the upgrade tab.
inline constexpr const char* kFreeUpgrade = "U_A0001";
// Brings the guests, the first skill and the offline earnings, and ends the tutorial.
inline constexpr const char* kStagesUpgrade = "U_A0008";
inline constexpr const char* kFlyingGiftUpgrade = "U_A0004";
inline constexpr const char* kCompactListsUpgrade = "U_A0120";

// Whether an upgrade counts for the tavern grade and the collection.
constexpr bool CountsForGrade(std::string_view name) {
    return name != kFreeUpgrade && name != "U_A0009" && name != "U_A0011" && name != kBuyAllUpgrade;
}

}  // namespace tavern
