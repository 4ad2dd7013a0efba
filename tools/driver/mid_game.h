#pragma once

#include <optional>
#include <string>
#include <vector>

#include "amount/big_amount.h"

namespace tavern {

// A player who is past the tutorial and has seen every story scene.
struct MidGame {
    // Further save keys, as a JSON object. Maps are merged entry by entry; anything else is replaced.
    std::string save;
    BigAmount hotteok;
    // The upgrades owned, by row name. Unless given: all that open a feature, and none that multiplies.
    // Guests come only with "U_A0008"; without it the goal card is still up.
    std::optional<std::vector<std::string>> features;
    // Taken out of those.
    std::vector<std::string> without;
};

// For GameSetup::save.
std::string MidGameSave(const MidGame& game = {});

}  // namespace tavern
