#pragma once

#include "amount/big_amount.h"
#include "engine/node.h"

namespace tavern {

// PENDING
class IncreaseNum : public Component {
public:
    void StartIncreaseEffect(bool /*isShort*/, int /*index*/, const BigAmount& /*before*/,
                             const BigAmount& /*after*/) {}
};

}  // namespace tavern
