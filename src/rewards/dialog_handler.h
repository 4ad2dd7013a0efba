#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class DialogHandler : public Singleton<DialogHandler> {
public:
    bool isDialogOn() const { return false; }
    void OnSkip() {}
};

}  // namespace tavern
