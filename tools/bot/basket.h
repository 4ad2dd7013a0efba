#pragma once

#include <string>
#include <vector>

namespace tavern::bot {

// What a sensible player would buy with the hotteok held now.
struct Basket {
    // Levels to add, by the row's place in its table.
    std::vector<int> facilityLevels;
    std::vector<int> staffLevels;
    std::vector<std::string> upgrades;
    std::vector<std::string> enhancements;
    // Roughly the share by which it all makes the tavern better; 0 for an empty basket.
    double gain = 0;
};

// Picks the best gain for its price again and again, and stops at one that is worth saving up for.
Basket FillBasket(double tapsPerSecond);

// Whether the hotteok held pays for anything that is on sale, the wall's levels aside.
bool IsAnythingAffordable();

// Of the whole staff, in appetite filled a second.
double ServingRate();

}  // namespace tavern::bot
