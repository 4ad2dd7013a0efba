#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class Product2 : public Component {
public:
    void ProductAutoAnim() {}
};

}  // namespace tavern
