#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class GetRewardPopup : public Component {
public:
    void OpenReward(const std::string& /*source*/) {}
    void OnTouch() {}
    bool IsOn() const { return false; }
    void CreditQueuedRewards() {}
};

}  // namespace tavern
