#pragma once

#include "flow/main_screen.h"

// Where things are on the battlefield, counted from its top left corner. A figure's place is that of its
// feet.
namespace tavern::field {

inline constexpr int kLaneCount = 9;
inline constexpr int kBossLane = 5;
// Just outside the widest screen.
inline constexpr float kSpawnX = 775;
// The staff leave a guest alone until it has come this far, which is clear of the side buttons.
inline constexpr float kAttackAreaEdge = 530;

// Lane 1 is the farthest.
constexpr float LaneY(int lane) {
    return 254 + 14.5f * static_cast<float>(lane - 1);
}

// The wall's face on the guests' side; it slants towards the viewer.
constexpr float WallX(float y) {
    return 338 - (y - 240) * 0.21f;
}

}  // namespace tavern::field
