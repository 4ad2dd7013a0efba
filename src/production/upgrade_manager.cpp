/*
 * Keeps the list of upgrades on sale and opens those that are bought. SetUpgrade has to run first,
 * because the counter checks find their rows through the index it builds. From then on a counter
 * that reaches a threshold adds names to `upgradeOnList`, and a purchase goes through Open, which
 * takes the name off again and applies the effect.
 */
#include "production/upgrade_manager.h"

#include <algorithm>

#include "production/tavern_scenery.h"
#include "state/data_manager.h"
#include "state/upgrade_rules.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

void Recompute() {
    DataManager& data = *DataManager::instance;
    data.RenewIncomes();
    data.GuardianSpeedAllCalc();
    data.RenewAttacks();
}

}  // namespace

void UpgradeManager::SetUpgrade() {
    for (const UpgradeData& row : UpgradeData::All()) {
        // A second call would enter each row twice.
        _byTrigger[row.Type].push_back(&row);
        SetUpgradeEffect(row);
    }

    DataManager& data = *DataManager::instance;
    // The `true` keeps these checks from raising `listChanged` one by one; it is raised once after
    // them all.
    CheckUpgrade(Upgrade::nowStage, data.stageNum, true);
    CheckUpgrade(Upgrade::rebirth, data.ach_rebirthCount, true);
    CheckUpgrade(Upgrade::touchCount, data.ach_touchCount, true);
    CheckUpgrade(Upgrade::touchRewardAd, data.ach_touchRewardAd, true);
    CheckUpgrade(Upgrade::completeAchCount, data.ach_complateAchCount, true);
    CheckUpgrade(Upgrade::allBuild, data.buildallLv, true);
    CheckUpgrade(Upgrade::allGuardian, data.guardianallLv, true);
    for (const BuildData& row : BuildData::All()) {
        CheckUpgrade(FacilityTrigger(row.Index), data.Lv(DataType::build, row.name), true);
    }
    for (const GuardianData& row : GuardianData::All()) {
        CheckUpgrade(StaffTrigger(row.Index), data.Lv(DataType::guardian, row.name), true);
    }

    listChanged.Raise();
    scenery->Reset();
    _isSet = true;
}

void UpgradeManager::CheckUpgrade(Upgrade index, int count, bool isFirst) {
    const size_t before = upgradeOnList.size();
    for (const UpgradeData* row : _byTrigger[index]) {
        const bool isOnSale = count >= row->T_Value && row->name != kFreeUpgrade &&
                              !DataManager::instance->IsUpgradeOpen(row->name);
        // Counters are checked again and again with growing counts, so a row that qualified
        // earlier turns up here each time and must not be listed twice.
        if (isOnSale && std::ranges::find(upgradeOnList, row->name) == upgradeOnList.end()) {
            upgradeOnList.push_back(row->name);
        }
    }
    if (upgradeOnList.size() != before && !isFirst) listChanged.Raise();
}

void UpgradeManager::CheckUpgrade(const std::string& name) {
    const UpgradeData& row = *UpgradeData::GetEntity(name);
    Open(row);
    // Compares positions in the enum, so where a new kind is placed in UpgradeE decides whether
    // buying it recomputes anything.
    if (row.Effect >= UpgradeE::achBuildEffect) Recompute();
    if (row.name != kFreeUpgrade) listChanged.Raise();
}

void UpgradeManager::CheckUpgrade(std::span<const std::string> dataNames) {
    for (const std::string& name : dataNames) {
        if (name != kBuyAllUpgrade) Open(*UpgradeData::GetEntity(name));
    }
    // Once for the whole batch, after all its upgrades are open.
    Recompute();
    listChanged.Raise();
}

void UpgradeManager::Open(const UpgradeData& row) {
    // Sets the flag and tests its old value in one step, so an effect is not applied a second
    // time.
    if (std::exchange(DataManager::instance->upgradeOpen[row.name], true)) return;
    if (row.name == kCompactListsUpgrade) isSimpleMenuOpenAnimStart = true;
    std::erase(upgradeOnList, row.name);
    SetUpgradeEffect(row);
}

}  // namespace tavern
