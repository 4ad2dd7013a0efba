/*
 * Changes the lifetime counters kept in DataManager and moves tiers from notReached to reached to
 * claimed. AchieveAdd updates a counter, and CheckAchieve then compares it with the next target of
 * its ladder. A reached tier is itself counted through AchieveAdd, so one report can run through
 * this code again for the complateAchCount ladder. SetAchieve has to aim the ladders first; until
 * then AchieveAdd hands its reports to DataManager to be tried again. Claim is a separate step,
 * and the level reward depends on claimed tiers, not on reached ones.
 */
#include "rewards/achieve_manager.h"

#include <algorithm>
#include <utility>

#include "flow/game_manager.h"
#include "production/upgrade_manager.h"
#include "rewards/store_achieve.h"
#include "state/data_manager.h"

namespace tavern {
namespace {

// A counter that has passed its cap stands still.
constexpr int kCounterCap = 2'000'000'008;
// Stops the sum well below the largest double, about 1.8e308. The test is made before adding, so
// the total can pass this by its last addition.
constexpr double kRebirthPointCap = 1e304;

// The cap is tested before the addition, so a counter may pass it once and then stands still:
// 2,000,000,008 still grows to 2,000,000,009, and there it stays.
void Grow(int& counter, int by = 1) {
    if (counter <= kCounterCap) counter = SaturatingAdd(counter, by);
}

// The new count is not cut to the cap. A record that lands above it is kept as it is and takes no
// further change.
void RaiseRecord(int& record, int count) {
    if (record <= kCounterCap) record = std::max(record, count);
}

// The counter grows first so that CheckUpgrade sees the new total. Both checks still run when the
// counter itself has stopped at its cap.
void Tally(int& counter, Upgrade trigger, AchieveType group) {
    Grow(counter);
    UpgradeManager::instance->CheckUpgrade(trigger, counter);
    StoreAchieve::UnlockType(group);
}

// Reading isAllUpgrade also clears it, so the flag spares one recomputation. If a single report
// completes two tiers, the first skips RenewIncomes and the second runs it.
void CountCompleted(DataManager& data) {
    data.ach_complateAchCount = SaturatingAdd(data.ach_complateAchCount, 1);
    if (data.isSetOn)
        UpgradeManager::instance->CheckUpgrade(Upgrade::completeAchCount, data.ach_complateAchCount);
    if (!std::exchange(AchieveManager::isAllUpgrade, false)) data.RenewIncomes();
}

// Goes through the tier table and not through the saved states, so a saved name without a tier in
// the table is not counted.
int CountTiers(AchieveState state) {
    const auto& states = DataManager::instance->achieveList;
    return static_cast<int>(std::ranges::count(
        AchieveData::All(), state, [&](const AchieveData& tier) { return states.Get(tier.name); }));
}

}  // namespace

// The table's order becomes the order of a ladder, and Aim relies on it to find the lowest open
// tier. The ladders hold pointers into the table, so its entries must stay where they are. ClimbOf
// works through `instance`, which is why the base call comes first.
void AchieveManager::OnAdded() {
    Singleton::OnAdded();
    for (const AchieveData& tier : AchieveData::All()) ClimbOf(tier.Type).tiers.push_back(&tier);
}

// Chooses by saved state and not by value, so reached and claimed tiers are both passed over. At
// the end of a ladder nextValue keeps its old target, so test `next` before using it.
void AchieveManager::Climb::Aim() {
    const auto found = std::ranges::find(tiers, AchieveState::notReached, [](const AchieveData* tier) {
        return DataManager::instance->achieveList.Get(tier->name);
    });
    next = found == tiers.end() ? nullptr : *found;
    if (next) nextValue = next->Value;
}

// The ladders are aimed before the flag is raised, since the flag lets AchieveAdd through and a
// ladder without `next` reaches nothing. The notice follows the flag because AchieveNotiCount
// answers 0 until it is set.
void AchieveManager::SetAchieve() {
    for (Climb& climb : instance->_climbs) climb.Aim();
    instance->_isSetComplate = true;
    DataManager::instance->NotiAchieveRenewal();
}

void AchieveManager::AchieveAdd(Achieve index, double count) {
    DataManager& data = *DataManager::instance;
    if (!IsSet()) return data.RetryAchieveAdd(index, count);

    // Converting a double outside the range of int is undefined, so the count is clamped first: -5
    // becomes 0 and 3e9 becomes 2,147,483,647.
    const int whole = static_cast<int>(std::clamp<double>(count, 0, std::numeric_limits<int>::max()));
    switch (index) {
        // These two are changed by the BigAmount overload, and a plain count for them is dropped.
        case Achieve::bestIncGold:
        case Achieve::bestGetGold: return;
        case Achieve::touchCount: Tally(data.ach_touchCount, Upgrade::touchCount, AchieveType::Touch); break;
        case Achieve::touchRewardAd:
            Tally(data.ach_touchRewardAd, Upgrade::touchRewardAd, AchieveType::CatchReward);
            break;
        case Achieve::rebirthCount:
            Tally(data.ach_rebirthCount, Upgrade::rebirth, AchieveType::Rebirth);
            break;
        case Achieve::enemyCount: Grow(data.ach_enemyCount); break;
        case Achieve::watchRewardAd: Grow(data.ach_watchRewardAd); break;
        case Achieve::playTimer: Grow(data.ach_playTimer); break;
        case Achieve::bestGetCash: Grow(data.ach_bestGetCash, whole); break;
        case Achieve::lvUpCountAdd: RaiseRecord(data.ach_lvUpCountAdd, whole); break;
        case Achieve::upgradeCount: data.ach_upgradeCount = std::max(data.ach_upgradeCount, whole); break;
        case Achieve::bestStageNum:
            RaiseRecord(data.ach_bestStageNum, whole);
            StoreAchieve::UnlockType(AchieveType::ClearDay);
            break;
        case Achieve::playDayCount:
            // The game state checks this ladder itself, at the end of its start.
            Grow(data.ach_playDayCount);
            return StoreAchieve::UnlockType(AchieveType::PlayDay);
        case Achieve::accumulateRebirthPoint:
            // Adds the count itself and not `whole`, so fractions and values beyond int are kept.
            if (data.ach_accumulateRebirthPoint < kRebirthPointCap) data.ach_accumulateRebirthPoint += count;
            break;
        case Achieve::complateAchCount: CountCompleted(data); break;
    }
    // Has to run before the flag is cleared below, because CountCompleted reads it from inside
    // this call.
    CheckAchieve(index);
    // Left set, it would keep some later achievement from raising the income.
    if (index == Achieve::upgradeCount) isAllUpgrade = false;
}

// Here bestGetGold is a running sum and bestIncGold a record. An income that does not beat the
// record leaves through the last branch without a check of the ladder, and an infinite amount
// changes nothing.
void AchieveManager::AchieveAdd(Achieve index, const BigAmount& count) {
    DataManager& data = *DataManager::instance;
    if (!IsSet()) return data.RetryAchieveAdd(index, count);
    if (count.Exponent() >= kInfiniteExponent) return;

    if (index == Achieve::bestGetGold) {
        data.ach_bestGetGold = Capped(data.ach_bestGetGold + count);
    } else if (index == Achieve::bestIncGold && count > data.ach_bestIncGold) {
        data.ach_bestIncGold = count;
    } else {
        return;
    }
    CheckAchieve(index);
}

// One report may pass several tiers: with targets 10, 50 and 100, a count of 60 reaches two. A
// tier must be marked reached before Aim runs, or Aim would find it again and the loop would not
// end. The calls back into AchieveAdd do end, since a further round needs a tier that is still
// notReached.
void AchieveManager::CheckAchieve(Achieve index) {
    DataManager& data = *DataManager::instance;
    Climb& climb = ClimbOf(index);
    int reached = 0;
    for (; climb.next && GetNowData(index) >= climb.nextValue; ++reached) {
        data.achieveList[climb.next->name] = AchieveState::reached;
        GameManager::instance->AchieveNoti(climb.next->name);
        climb.Aim();
    }
    if (reached > 0) data.NotiAchieveRenewal();
    // Last, since this may reach further tiers, of this ladder too.
    for (; reached > 0; --reached) AchieveAdd(Achieve::complateAchCount, 1.0);
}

// Turns whole counters, sums and amounts into one type, so that CheckAchieve can compare them with
// a tier's target in the same way.
BigAmount AchieveManager::GetNowData(Achieve index) {
    const DataManager& data = *DataManager::instance;
    switch (index) {
        case Achieve::touchCount: return data.ach_touchCount;
        case Achieve::bestIncGold: return data.ach_bestIncGold;
        case Achieve::bestGetGold: return data.ach_bestGetGold;
        case Achieve::lvUpCountAdd: return data.ach_lvUpCountAdd;
        case Achieve::bestStageNum: return data.ach_bestStageNum;
        case Achieve::enemyCount: return data.ach_enemyCount;
        case Achieve::upgradeCount: return data.ach_upgradeCount;
        case Achieve::touchRewardAd: return data.ach_touchRewardAd;
        case Achieve::watchRewardAd: return data.ach_watchRewardAd;
        case Achieve::playDayCount: return data.ach_playDayCount;
        case Achieve::playTimer: return data.ach_playTimer;
        case Achieve::rebirthCount: return data.ach_rebirthCount;
        case Achieve::accumulateRebirthPoint: return data.ach_accumulateRebirthPoint;
        case Achieve::bestGetCash: return data.ach_bestGetCash;
        case Achieve::complateAchCount: return data.ach_complateAchCount;
    }
    return 0;
}

std::span<const AchieveData* const> AchieveManager::Ladder(Achieve index) {
    return ClimbOf(index).tiers;
}

// The state changes before the two notices, so listeners that recount already see the claim. A
// second call for the same tier finds it claimed and returns false.
bool AchieveManager::Claim(const AchieveData& tier) {
    AchieveState& state = DataManager::instance->achieveList[tier.name];
    if (state != AchieveState::reached) return false;
    state = AchieveState::claimed;
    DataManager::instance->NotiAchieveRenewal();
    achieveRenewal.Raise();
    return true;
}

int AchieveManager::ClaimedCount() {
    return CountTiers(AchieveState::claimed);
}

// The division drops the remainder. With 5 claims to a level and level 2, 9 claims give 1 and are
// too few, while 10 give 2 and are enough. With 15 claims the reward is still due after the level
// rises to 3. The number of claims to a level must not be 0.
bool AchieveManager::IsLevelRewardDue() {
    const DataManager& data = *DataManager::instance;
    return ClaimedCount() / data.achieveHurdles >= data.achieveLv;
}

int AchieveManager::AchieveNotiCount() {
    if (!IsSet()) return 0;
    // The level reward adds one however many levels are waiting. IsSet above has already made sure
    // that `instance` exists.
    return CountTiers(AchieveState::reached) + (!instance->_isPageOpen && IsLevelRewardDue() ? 1 : 0);
}

void AchieveManager::SetPageOpen(bool isOpen) {
    // An open page is also hidden when its scene ends.
    if (!instance || !DataManager::instance) return;
    // Set before the notice, so that a recount it causes uses the new value.
    instance->_isPageOpen = isOpen;
    DataManager::instance->NotiAchieveRenewal();
}

}  // namespace tavern
