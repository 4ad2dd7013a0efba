#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class FeverIngameEffect : public Component {
public:
    void SetFeverBG(bool) {}
};

}  // namespace tavern
