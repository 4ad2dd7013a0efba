#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class SimpleChangeBtn : public Component {
public:
    void OnTouch() {}
};

}  // namespace tavern
