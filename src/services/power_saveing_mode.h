#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class PowerSaveingMode : public Component {
public:
    void OnSavingMode() {}
    void OffSavingMode() {}
};

}  // namespace tavern
