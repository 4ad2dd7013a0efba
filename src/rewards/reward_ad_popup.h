#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class RewardAdPopup : public Component {
public:
    void OnTouchADGet() {}
};

}  // namespace tavern
