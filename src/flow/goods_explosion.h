#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class GoodsExplosion : public Component {
public:
    void ExplotionStart(const Node& /*from*/, const Node& /*to*/, int /*goldCount*/, double /*allAmount*/,
                        float /*range*/) {}
    void ExplotionStart(const Node& /*from*/, const Node& /*to*/, int /*cashCount*/, float /*range*/) {}
};

}  // namespace tavern
