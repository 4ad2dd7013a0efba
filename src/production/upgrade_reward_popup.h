#pragma once

#include "engine/node.h"

namespace tavern {

// Makes amends, once, to players of two early versions: the lotus that they spent on the first two rebirth
// upgrades under the old prices comes back, and those upgrades start over.
class UpgradeRewardPopup : public Component {
public:
    void OnEnable() override;

private:
    void GetReward();
};

void BuildUpgradeRewardPopup(Node& host);

}  // namespace tavern
