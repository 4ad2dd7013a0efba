#pragma once

#include <vector>

#include "engine/render/particle_system.h"

namespace tavern {

// Takes the scene into a challenge run and out of it, and keeps the run's clock and the wall's recovery.
// Whichever outcome first sets the hub's `hurdleProceeding` is the run's only one.
class HurdleRun : public Component {
public:
    void Begin();
    // Decides the run, unless it is decided already, and ends it a moment later.
    void LoseAfter(double seconds);
    void Leave();

    // What slides in from each side as the run is revealed.
    std::vector<Node*> leftParts;
    std::vector<Node*> rightParts;
    ParticleSystem* lifeParticle = nullptr;

private:
    void TakeOverScene();
    void Reveal();
    Routine HurdleTimer();
    Routine SetLifeRecovery();

    RoutineHandle _hTimer;
    RoutineHandle _hLifeRecovery;
};

}  // namespace tavern
