// The values that a new game and a new run start from.

#include <algorithm>

#include "state/data_manager.h"
#include "state/scene_link.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

constexpr const char* kFirstStaffRow = "G001";

// Gives every row of the table that the map lacks a default entry.
template <class Row, class Value>
void AddMissing(OrderedMap<Value>& map) {
    for (const Row& row : Row::All()) map[row.name];
}

}  // namespace

// Has to run before ResetForeverData and RefillDailyOffers, which fill the counters from the
// maxima set here. Percentages become factors, so 150 turns into 1.5.
void DataManager::CopyDesignConstants() {
    const auto factor = [](std::string_view percent) { return BaseData::Get(percent) / 100.0; };
    offlinePopTime = BaseData::Get("AdRewardTime");
    offlineStageTime = BaseData::Get("OfflineStageTime");
    rebirthPointSt = BaseData::Get("RebirthPointSt") - 1;
    rebirthIncrease = factor("RebirthIncrease");
    guardianIncrease = factor("GuardianIncrease");
    baseBuildLvMulty = factor("BuildLvMulty");
    baseGuardianLvMulty = factor("GuardianLvMulty");
    maxUpgradeLV = BaseData::Get("MaxUpgrade");
    cardMaxLv = BaseData::Get("CardMaxLv");
    achieveHurdles = BaseData::Get("AchieveHurdles");
    adCashCountMax = BaseData::Get("CashAdCountMax");
    skillResetCountMax = BaseData::Get("SkillResetCountMax");
    dailyTicketMax = BaseData::Get("Daily_TicketResetCount") - 2;
    dailyTicketMaxPurchase = BaseData::Get("Daily_TicketResetCount_Purchase");
    hTicketMax = BaseData::Get("HurdleTicketMax");
    hClearReward = BaseData::Get("HurdleReward");
    hFirstClearReward = BaseData::Get("HurdleFirstReward");
}

// Assigning through a reference to a base replaces that group of fields and leaves the rest of the
// object alone. RunProgress is not among them, nor are the loose fields of SavedState.
void DataManager::ResetForeverData() {
    static_cast<PlayerSettings&>(*this) = {};
    static_cast<LastingProgress&>(*this) = {};
    static_cast<PlayTimers&>(*this) = {};
    static_cast<DailyAllowances&>(*this) = {};
    static_cast<AchievementRecord&>(*this) = {};
    static_cast<CardCollection&>(*this) = {};
    static_cast<LastingFactors&>(*this) = {};

    // The assignments above left these counters at 0, so the refills must follow them.
    RefillDailyOffers();
    qxShareCount = qxShareCountMax;
    hTicket = hTicketMax;
    // The maps are empty by now, and this gives them their rows back.
    UpdateReset();
}

// Touches neither the hurdle tickets nor qxShareCount, which ResetForeverData fills by itself.
void DataManager::RefillDailyOffers() {
    adCashCount = adCashCountMax;
    skillResetCount = skillResetCountMax;
    hAdCount = BaseData::Get("HurdleAdCount");
    adGetCardCount.fill(BaseData::Get("GatchaAdMaxCount"));
    adGetCardTimer.fill(0);
}

void DataManager::ResetRebirthData() {
    static_cast<RunProgress&>(*this) = {};
    static_cast<ProductionFactors&>(*this) = {};
    static_cast<StaffFactors&>(*this) = {};
    offlineGold = {};
    grade = 1;
    UpdateReset();
    // UpdateReset has just entered the remaining rows at level 0; these three start the run at
    // level 1.
    buildLv[kStandRow] = guardianLv[kLifeRow] = guardianLv[kFirstStaffRow] = 1;

    for (const BuildData& row : BuildData::All()) {
        buildInc[row.name] = 0;
        buildMulty[row.name] = 1;
        buildGuardianMulty[row.name] = 0;
    }
    for (const GuardianData& row : GuardianData::All()) {
        guardianAtk[row.name] = row.Atk;
        guardianSpeed[row.name] = row.AtkSpeed;
        guardianMulty[row.name] = 1;
        guardianSpeedMulty[row.name] = 1;
    }
    for (const UpgradeData& row : UpgradeData::All()) {
        // upgradeOpen belongs to LastingProgress, so clearing RunProgress does not reach it, and
        // the rows that end with a run are closed one by one.
        if (!row.isEternal) upgradeOpen[row.name] = false;
    }
}

void DataManager::ResetBaseData() {
    ResetForeverData();
    ResetRebirthData();
}

// Adds what the tables have and the state lacks, so that screens may index by row. What only the state has
// stays, in case a later version brings the row back.
void DataManager::UpdateReset() {
    AddMissing<BuildData>(buildLv);
    AddMissing<GuardianData>(guardianLv);
    AddMissing<RebirthData>(rebirthLv);
    AddMissing<ShopData>(shopLv);
    AddMissing<HurdleData>(hurdleLv);
    AddMissing<UpgradeData>(upgradeOpen);
    AddMissing<AchieveData>(achieveList);
    AddMissing<GatchaCardData>(cardDatas);
    for (const BeefUpData& row : BeefUpData::All()) {
        // Both kinds of enhancement share one table, and isBuild picks the map. Rows without a
        // name are passed over.
        if (!row.name.empty()) (row.isBuild ? upgradeBuild : upgradeGold)[row.name];
    }
    for (const GrowPurchaseData& row : GrowPurchaseData::All()) growOpen[row.Day];

    // Entry 0 stands for level 2, so a table of 10 rows needs 9 entries. The lower bound matters
    // for an empty table, where -1 would turn into a huge size_t.
    const auto rewardCount = static_cast<size_t>(std::max(GatchaPercentData::CountEntities() - 1, 0));
    for (const bool isBuild : {true, false}) {
        // Lists are lengthened but not cut, so rewards already taken stay marked if the table
        // shrinks.
        if (CollectRewards(isBuild).size() < rewardCount) CollectRewards(isBuild).resize(rewardCount);
        SetCardEquipLock(isBuild);
    }
}

void DataManager::DataResetAndQuit() {
    // What is still queued belongs to the old game, and must not be paid into the new one.
    _link.CreditQueuedRewards();
    ResetBaseData();
    SaveNow(false);
    // From here on RebirthStart returns at once, so no rebirth can begin while the game closes.
    _isLeaving = true;
    _link.Quit();
}

}  // namespace tavern
