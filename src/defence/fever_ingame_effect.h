#pragma once

#include <array>

#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "engine/tween.h"

namespace tavern {

// The sky during fever: it glows more, and more streaks across it, with every state.
class FeverIngameEffect : public Component {
public:
    // By fever state, 0 to 3.
    void SetFever(int index);
    // Takes the glow away for the length of a camera move.
    void SetFeverBG(bool isOn);

    Image* bg = nullptr;
    // The warm light on the ground.
    Node* feverGra = nullptr;
    std::array<ParticleSystem*, 2> particles{};

private:
    void FadeTo(float alpha, double seconds);

    int _currentState = 0;
    Tween _fade;
};

}  // namespace tavern
