/*
 * Reports progress to the platform's games service and remembers in the save which achievements
 * are done. SetDataAchieve gives each known key an entry, and UnlockType turns a counter into
 * reports for a whole run of keys. They all go out through Unlock, which drops unknown and
 * finished keys and marks a key as done only when a full report has succeeded. UnlockType does
 * nothing while the save has no entries, so SetDataAchieve has to come first.
 */
#include "rewards/store_achieve.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "platform/platform.h"
#include "state/data_manager.h"

namespace tavern {
namespace {

constexpr int kKeyCount = 62;
constexpr double kComplete = 100;
constexpr int kFewTaps = 500;
constexpr int kManyTaps = 50'000;

// A run of keys that one counter climbs.
struct Group {
    AchieveType type;
    int DataManager::*counter;
    int firstKey;
    std::vector<int> targets;
};

// Targets take consecutive keys from firstKey on: Rebirth has achieve03 to achieve07, and PlayDay
// starts at achieve08. One more target for Rebirth would therefore run into PlayDay's first key.
// Key 24 lies between two groups and stays a one-time event.
const Group kGroups[] = {
    {AchieveType::Rebirth, &DataManager::ach_rebirthCount, 3, {3, 10, 50, 100, 500}},
    {AchieveType::PlayDay, &DataManager::ach_playDayCount, 8, {2, 7, 14, 30}},
    {AchieveType::ClearDay, &DataManager::ach_bestStageNum, 12, {25, 50, 100, 200, 500, 1000, 1500, 2000}},
    {AchieveType::CatchReward, &DataManager::ach_touchRewardAd, 20, {10, 50, 150, 300}},
    {AchieveType::Defense, &DataManager::hClearStage, 25, {3, 30, 100}},
};

std::string KeyOf(int number) {
    return fmt::format("achieve{:02}", number);
}

// Every key outside the groups is a one-time event.
const OrderedMap<int>& Targets() {
    // Built once, on first use. Each key starts with a target of 1, and the groups then overwrite
    // theirs.
    static const OrderedMap<int> targets = [] {
        OrderedMap<int> all;
        for (int number = 1; number <= kKeyCount; ++number) all[KeyOf(number)] = 1;
        for (const Group& group : kGroups) {
            int number = group.firstKey;
            for (const int target : group.targets) all[KeyOf(number++)] = target;
        }
        return all;
    }();
    return targets;
}

// One report at most for each call. Under 500 taps there is none, and achieve02 has to wait until
// achieve01 is marked as done, even past 50,000 taps.
void ReportTaps(const DataManager& data) {
    if (data.ach_touchCount >= kFewTaps && !data.storeAchieve.Get("achieve01")) {
        StoreAchieve::Unlock("achieve01");
    } else if (data.ach_touchCount >= kManyTaps) {
        StoreAchieve::Unlock("achieve02");
    }
}

}  // namespace

void StoreAchieve::SetDataAchieve() {
    OrderedMap<bool>& done = DataManager::instance->storeAchieve;
    for (const auto& [key, target] : Targets()) {
        // Entries that exist are left as they are, so finished achievements survive and an older
        // save gains just the keys it lacks.
        if (!done.contains(key)) done[key] = false;
    }
}

void StoreAchieve::Unlock(const std::string& achievementId, int count, bool isIncrement) {
    DataManager& data = *DataManager::instance;
    Games& games = Platform::Current().games;
    const int* target = Targets().Find(achievementId);
    if (!games.IsSignedIn() || !target || data.storeAchieve.Get(achievementId)) return;

    // kComplete is a double, so the division keeps its fraction: 10 of 500 gives 2 percent, and
    // 700 of 500 is held at 100. Without isIncrement the count is ignored and the report is a full
    // one.
    const double percent = isIncrement ? std::min(kComplete * count / *target, kComplete) : kComplete;
    games.ReportProgress(data, achievementId, percent,
                         [&data, achievementId, percent](const std::string& error) {
                             // After an error the key stays open, so the next call reports it
                             // again. The key is captured by copy because the string that
                             // UnlockType passes is a temporary, which a late answer would
                             // outlive.
                             if (error.empty() && percent >= kComplete)
                                 data.storeAchieve[achievementId] = true;
                         });
}

void StoreAchieve::UnlockType(AchieveType type) {
    const DataManager& data = *DataManager::instance;
    if (data.storeAchieve.empty()) return;
    if (type == AchieveType::Touch) return ReportTaps(data);

    const Group* group = std::ranges::find(kGroups, type, &Group::type);
    if (group == std::end(kGroups)) return;
    // Each target in the group is measured against the same counter. With 10 rebirths, achieve03
    // and achieve04 are full, achieve05 is at 20 percent, achieve06 at 10 and achieve07 at 2.
    for (int i = 0; i < std::ssize(group->targets); ++i) {
        Unlock(KeyOf(group->firstKey + i), data.*group->counter, true);
    }
}

}  // namespace tavern
