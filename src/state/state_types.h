#pragma once

#include <cstdint>
#include <limits>

#include "amount/big_amount.h"
#include "engine/ordered_map.h"
#include "platform/date_time.h"

namespace tavern {

// Which level table, or which tab's red dot, an operation means. `treasure` is the upgrade tab and has no
// levels; `huddle` is the challenge mode.
enum class DataType { build, guardian, treasure, rebirth, shop, none, huddle };

// The bulk-buy mode of a list. Saved by value.
enum class UpgradeBtnGrade { x1, x10, x100, Next, Max };

// How far one achievement tier has come. Saved by value.
enum class AchieveState { notReached, reached, claimed };

// The red dots that the game state computes.
enum class Badge {
    build,
    guardian,
    treasure,
    beefUp,
    upgradeGold,
    upgradeBuild,
    rebirth,
    shop,
    shopAD,
    achieve
};
inline constexpr int kBadgeCount = static_cast<int>(Badge::achieve) + 1;

// The red dots that DataManager::SetNoti recomputes. `hotteok` is those that depend on what the player can
// pay.
enum class BadgeGroup { all, hotteok, rebirth, shop };

// One card's saved record. `exp` counts the copies held towards the next level or evolution.
struct CardData {
    bool isGet = false;
    int lv = 1;
    int exp = 0;

    bool operator==(const CardData&) const = default;
};

// The argument of a row event that means every row.
inline constexpr const char* kAllRows = "All";
// The hotteok stand: a facility row whose income is paid per tap instead of per second.
inline constexpr const char* kStandRow = "E000";
// The first staff row, which neither throws nor pairs with a facility.
inline constexpr const char* kLifeRow = "Life";

// The upgrade that opens the bulk-buy modes, and the one that stands for "buy all" and so is never owned.
inline constexpr const char* kBulkBuyUpgrade = "U_A0027";
inline constexpr const char* kBuyAllUpgrade = "U_A0110";
inline constexpr const char* kFirstSkin = "Gold_00";

// What a card slot holds when it holds no card: not yet earned, earned but not opened, open and empty.
inline constexpr const char* kSlotLock = "Lock";
inline constexpr const char* kSlotReady = "Ready";
inline constexpr const char* kSlotNone = "None";
inline constexpr int kBuildSlotCount = 7;
inline constexpr int kGuardianSlotCount = 8;

inline constexpr const char* kTitleScene = "Title";
inline constexpr const char* kMainScene = "MainScene";
// 2021-06-30. A save that ended earlier was never played with the game clock.
inline constexpr DateTime kStandardTime = DateTime::FromUnixSeconds(1'625'011'200);

inline constexpr int kSkillCount = 4;
inline constexpr int kDaysPerBoss = 10;
inline constexpr int kMaxStage = 25'000;
inline constexpr int kMaxCash = 2'100'000'000;
// Amounts from this exponent on read "Infinity" and are never stored.
inline constexpr int kInfiniteExponent = 2096;

// The amount, or past the cap its digits at the highest exponent allowed.
inline BigAmount Capped(const BigAmount& amount) {
    return amount.Exponent() < kInfiniteExponent ? amount : amount.WithExponent(kInfiniteExponent - 1);
}

// Where a card side stands in the two-entry lists.
constexpr int SideIndex(bool isBuild) {
    return isBuild ? 0 : 1;
}

// Counters stop at the ends of their range instead of wrapping.
constexpr int SaturatingAdd(int counter, std::int64_t amount) {
    constexpr std::int64_t kMost = std::numeric_limits<int>::max();
    const std::int64_t sum = counter + amount;
    return static_cast<int>(sum > kMost ? kMost : sum < -kMost ? -kMost : sum);
}

}  // namespace tavern
