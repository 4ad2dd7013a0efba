#pragma once

#include "engine/render/particle_system.h"

// The particle effects that many screens share. Each waits for Play; change `settings` to taste.
namespace tavern::widgets {

// Stars that fly out from the node: something was bought or has appeared.
ParticleSystem& Sparkles(Node& node, int count = 14, float reach = 110);
// Coloured paper that is thrown up and flutters down.
ParticleSystem& Confetti(Node& node, int count = 40);

// Slowly turning rays of light, to stand behind a prize.
void Rays(Node& node, Color color);

}  // namespace tavern::widgets
