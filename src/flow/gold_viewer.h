#pragma once

#include "amount/big_amount.h"
#include "engine/node.h"

namespace tavern {

// PENDING
class GoldViewer : public Component {
public:
    void Set(const BigAmount&) {}
    void GoldAnim() {}
};

}  // namespace tavern
