#pragma once

#include "engine/node.h"
#include "engine/render/particle_system.h"

namespace tavern {

// A burst that is moved to wherever something was bought or has appeared. It shares a node with its
// particles.
class UpgradeParticle : public Component {
public:
    void PlayParticle(const Node& at) {
        node().position = node().PositionOver(at);
        node().Get<ParticleSystem>()->Play();
    }
};

}  // namespace tavern
