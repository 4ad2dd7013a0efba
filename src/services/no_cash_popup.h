#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class NoCashPopup : public Component {
public:
    void OnClose() {}
};

}  // namespace tavern
