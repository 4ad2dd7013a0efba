#pragma once

#include "engine/ui/touchable.h"

namespace tavern {

// A control that is there to be tapped; listen to onClick. It has no look of its own.
class Button : public Touchable {
public:
    bool HandlesTaps() const override { return true; }
};

}  // namespace tavern
