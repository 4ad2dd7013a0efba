#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class UpgradeParticle : public Component {
public:
    void PlayParticle(const Node& /*at*/) {}
};

}  // namespace tavern
