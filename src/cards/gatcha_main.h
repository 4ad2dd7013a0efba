#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class GatchaMain : public Component {
public:
    void OnCloseFromEscape() {}
};

}  // namespace tavern
