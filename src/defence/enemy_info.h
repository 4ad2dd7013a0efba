#pragma once

#include "engine/animator.h"

namespace tavern {

enum class EnemyRank { guest, subBoss, boss };

// One kind of guest at one rank: how it moves and what it looks like.
struct EnemyInfo {
    // Kinds 0 to 9 come by day. The next ten are the night crowd of the challenges, which has no bosses.
    static constexpr int kKindsPerMode = 10;
    static constexpr const char* kBlowMark = "Blow";

    EnemyInfo(int kind, EnemyRank rank);

    bool isBoss;
    bool isNightCrowd;
    // World units a second.
    float moveSpeed;
    // Seconds between two blows at the wall.
    float atkSpeed;
    AnimationClip walk;
    AnimationClip idle;
    AnimationClip atk;
    AnimationClip die;
};

}  // namespace tavern
