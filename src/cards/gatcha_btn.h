#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class GatchaBtn : public Component {
public:
    void SetNotiIcon(int) {}
};

}  // namespace tavern
