#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class CloseEscape : public Component {
public:
    void Set(bool) {}
};

}  // namespace tavern
