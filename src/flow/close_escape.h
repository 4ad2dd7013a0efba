#pragma once

#include "engine/node.h"

namespace tavern {

// Shuts out touches and the back key for the moment in which something must not be interrupted.
class CloseEscape : public Component {
public:
    void Set(bool isOn);
};

}  // namespace tavern
