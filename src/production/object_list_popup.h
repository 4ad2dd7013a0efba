#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class ObjectListPopup : public Component {
public:
    void SetPopup(bool /*isAchieve*/) {}
};

}  // namespace tavern
