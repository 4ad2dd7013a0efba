#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class BtnPosHandler : public Component {
public:
    void SetPosition() {}
};

}  // namespace tavern
