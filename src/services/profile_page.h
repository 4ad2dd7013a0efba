#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class ProfilePage : public Component {
public:
    bool isProfileOn = false;
    void OnProfile() {}
    void Close() {}
};

}  // namespace tavern
