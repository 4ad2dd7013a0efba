#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/node.h"

namespace tavern {

class RecyclingList;
struct UpgradeData;

// The upgrade tab's list: what the catalogue has on sale, cheapest first.
class UpgradeHandler : public Component {
public:
    void OnEnable() override;
    void Renewal(std::span<const std::string> upgradeList);

    std::vector<const UpgradeData*> listSort;
    RecyclingList* scroll = nullptr;
    // Shown while there is nothing to buy.
    Node* guideText = nullptr;
};

}  // namespace tavern
