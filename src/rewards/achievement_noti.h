#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class AchievementNoti : public Component {
public:
    void SetNoti(const std::string& /*id*/) {}
};

}  // namespace tavern
