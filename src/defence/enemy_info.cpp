/*
 * Turns a kind and a rank into what a guest needs for its visit: its speeds, whether it strikes,
 * and its four clips.
 */
#include "defence/enemy_info.h"

#include <fmt/format.h>

#include <array>

namespace tavern {
namespace {

struct Kind {
    const char* name;
    float moveSpeed;
    // Seconds between two blows, so a smaller number strikes more often.
    float atkSpeed = 1;
};

// The order matters: the first ten come by day, the last ten in challenges, and upgrades open each
// half from its start.
constexpr std::array<Kind, 2 * EnemyInfo::kKindsPerMode> kKinds{{
    {"tiger", 0.75f},        {"rabbit", 0.88f},
    {"bear", 0.64f},         {"pig", 0.7f},
    {"deer", 0.82f},         {"rooster", 0.85f},
    {"ox", 0.62f},           {"frog", 0.78f},
    {"mouse", 0.9f},         {"goat", 0.72f},
    {"egg", 0.8f, 1},        {"wisp", 0.95f, 1.1f},
    {"broom", 0.85f, 1},     {"totem", 0.68f, 0.9f},
    {"reaper", 0.78f, 1},    {"drowned", 0.72f, 0.95f},
    {"dancer", 0.9f, 1.05f}, {"ironeater", 0.66f, 0.85f},
    {"centipede", 0.88f, 1}, {"foxkit", 0.98f, 1.15f},
}};

// Indexed by EnemyRank, so both must keep the same order.
constexpr std::array kRankSuffixes{"", "_subboss", "_boss"};

}  // namespace

EnemyInfo::EnemyInfo(int kind, EnemyRank rank)
    : isBoss(rank != EnemyRank::guest),
      isNightCrowd(kind >= kKindsPerMode),
      moveSpeed(kKinds.at(kind).moveSpeed),
      atkSpeed(kKinds[kind].atkSpeed) {
    const auto clip = [&](const char* name, int frames, float frameSeconds) {
        const char* suffix = kRankSuffixes[static_cast<int>(rank)];
        // A sub-boss tiger walks with "guest/tiger_subboss_walk".
        return AnimationClip::Numbered(fmt::format("guest/{}{}_{}", kKinds[kind].name, suffix, name), frames,
                                       frameSeconds);
    };
    walk = clip("walk", 4, 0.14f);
    idle = clip("idle", 2, 0.45f);
    die = clip("served", 2, 0.2f);
    atk = clip("attack", 3, 0.1f);
    // Plays once and falls back to "Idle"; the mark is what makes the blow land.
    atk.loops = false;
    atk.next = "Idle";
    atk.marks = {{1, kBlowMark}};
}

}  // namespace tavern
