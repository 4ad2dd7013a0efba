#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class TutoFinger : public Component {
public:
    void StartFinger(Node& /*pos*/, bool /*isRotate*/, float /*delay*/) {}
    void EndFinger() {}
    bool IsOn() const { return false; }
};

}  // namespace tavern
