#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class ResultAnim : public Component {
public:
    bool isClearRewardOn = false;
    bool isBestRecord = false;
    int getRewardCount = 0;
    int getBossRewardMultiple = 0;
};

}  // namespace tavern
