#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class DialogReplayPopup : public Component {
public:
    void SetList() {}
};

}  // namespace tavern
