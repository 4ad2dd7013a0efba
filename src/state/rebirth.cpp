// Rebirth points, the rebirth itself, and the tree that the points buy.

#include <algorithm>
#include <utility>

#include "state/calculator.h"
#include "state/data_manager.h"
#include "state/scene_link.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

constexpr int kLevelsPerDoubling = 10;

// The division drops the remainder, so the doubling comes in steps: level 25 gives 2^2 = 4, and a
// share of 0.5 makes that 4 * 1.5 = 6. A negative share cannot push the second factor below 1.
WideDouble AllRowsFactor(double share, int level) {
    return WideDouble::Pow(2, level / kLevelsPerDoubling) * std::max(1 + share, 1.0);
}

}  // namespace

// rebirthPointSt is one less than the table's start stage, so that stage counts as 1: with 50 in
// the table, stage 50 is passed on as 50 - 49 = 1.
double DataManager::GetRebirthPoint(int stage) const {
    return Calculator::GetRebirthPoint(1, stage - rebirthPointSt, rebirthIncrease);
}

// isBase wins if both flags are set, and with neither the result is the sum. A base of 100 and a
// shop value of 20 give 100, 20 or 120.
double DataManager::GetRebirthPoint(bool isBase, bool isBonus) {
    const double base = GetRebirthPoint(stageNum);
    if (isBase) return base;
    const double bonus = base * ShopValue("S004") / 100;
    return isBonus ? bonus : base + bonus;
}

// The product is formed in 64 bits, since a gain times a high stage may not fit an int. A gain of
// 30 at stage 250 gives 75.
int DataManager::GetStartStage() {
    if (Lv(DataType::shop, "S005") == 0) return 1;
    return static_cast<int>(
        std::min<std::int64_t>(std::int64_t{ShopGain("S005")} * stageNum / 100, kMaxStage));
}

void DataManager::RebirthStart(double getRebirthPoint) {
    if (_isLeaving) return;
    // Hotteok that is still queued was earned by this run, and ends with it.
    _link.CreditQueuedRewards();
    _link.LogEvent("Rebirth");
    isRebirthStart = true;
    isRebirthGoldPaid = false;
    // The points are only noted here. They lie outside what the reset below clears, and RebirthEnd
    // credits them.
    tempRebirthPoint = getRebirthPoint;
    beforeDayRecord = stageNum;

    // Must be read before the reset, which puts stageNum back to 0.
    const int startStage = GetStartStage();
    ResetRebirthData();
    stageNum = startStage;
    SaveNow(true);
    LeaveFor(kMainScene);
}

void DataManager::RebirthEnd() {
    if (!isRebirthStart) return;
    // A file with the points credited and the flag still set would pay them again.
    const SaveTogether together;
    // Has to come before the addition, as it is handed the old balance and the gain separately.
    _link.FlyRebirthPoints(nowRebirthPoint, tempRebirthPoint);
    nowRebirthPoint += tempRebirthPoint;
    _link.AchieveAdd(Achieve::rebirthCount, 1.0);
    _link.AchieveAdd(Achieve::accumulateRebirthPoint, tempRebirthPoint);
    // Reading the flag also clears it, so the price is taken once.
    if (std::exchange(isRebirthUseCash, false)) GetCash(-BaseData::Get("Bonus_Rebirth"));
    RebirthEndEvent();
    isRebirthStart = false;
    SetRebirthBadge();
}

// Works the effect out afresh from the current levels instead of adding to the old value, so a
// repeated call does no harm. With isFirstRebirth the factors are set, but incomes and attacks are
// not renewed.
void DataManager::SetRebirthEffect(std::string_view rebirthName, bool isFirstRebirth) {
    const RebirthData* row = RebirthData::GetEntity(rebirthName);
    if (!row) return;
    const std::string& effect = row->EffectId;
    const int level = Lv(DataType::rebirth, rebirthName);
    // Rows may share an effect, and then they add up.
    double total = 0;
    for (const RebirthData& other : RebirthData::All()) {
        if (other.EffectId == effect) total += static_cast<double>(other.Value) * rebirthLv[other.name];
    }
    const double share = total / 100;

    if (effect == "EAll") {
        rebirthBuildMulty = AllRowsFactor(share, level);
        if (!isFirstRebirth) RenewIncomes();
    } else if (effect == "GAll") {
        rebirthGuardianMulty = AllRowsFactor(share, level);
        if (!isFirstRebirth) RenewAttacks();
    } else if (effect == "BeefUp") {
        rebirthBeefUpBonus = 1 + share;
        if (isFirstRebirth) return;
        SetBuildUpgradeMulty();
        RenewIncomes();
        SetGuardianUpgradeMulty();
        RenewAttacks();
    } else if (effect == "Day") {
        rebirthDaySkip = total;
    } else if (effect == "EnemyWeek") {
        rebirthEnemyWeekMulty = share;
    } else if (effect == "EnemyWeekM") {
        rebirthEnemyWeekSub = total;
    } else if (effect == "StartGold") {
        // Doubles per level from the row's value: 100 at level 1 becomes 2^3 * 100 = 800 at level
        // 4. Level 0 gives nothing.
        rebrithGoldBonus = level > 0 ? Calculator::Pow(2, level - 1) * row->Value : BigAmount();
    } else if (effect == "CostSale") {
        rebirthCostSaleMulty = share;
    }
}

}  // namespace tavern
