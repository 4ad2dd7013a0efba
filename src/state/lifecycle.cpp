// What the game state does when the main scene is built and when it starts.

#include <algorithm>
#include <utility>

#include "platform/save_store.h"
#include "state/data_manager.h"
#include "state/save_files.h"
#include "state/scene_link.h"
#include "state/upgrade_rules.h"
#include "tables/economy_tables.h"
#include "tables/text_manager.h"

namespace tavern {
namespace {

constexpr double kFirstDialogSeconds = 1;
constexpr double kRebirthPopupSeconds = 0.9;

// Players of these two versions are owed a gift.
constexpr int kFirstFaultyVersion = 71;
constexpr int kLastFaultyVersion = 72;
// Where numbers with an exponent could not be read, prices from this level on were wrong.
constexpr int kFirstMispricedLevel = 330;

bool HasMispricedRow(const OrderedMap<int>& levels) {
    return std::ranges::any_of(levels, [](const auto& row) { return row.second >= kFirstMispricedLevel; });
}

}  // namespace

void DataManager::OnAdded() {
    Singleton::OnAdded();
    if (instance != this) return;

    isOfflineMode = _link.Status().isOfflineMode;
    startDate = _link.GetTime().Date();
    CopyDesignConstants();
    ResetBaseData();
    LoadSave();
    SumLevels();
}

void DataManager::Awake() {
    _link.PlayOpeningScroll();
    _link.SetDataAchieve();
}

void DataManager::Start() {
    // A save from the middle of this would record the new day and time before they have been paid for.
    const SaveTogether together;

    _link.ApplySoundSwitches();
    _link.SetAchieve();
    _link.SetUpgrade();
    RecomputeAll();
    _link.StackSideButtons();
    _link.ShowCash();
    _link.ShowRebirthPoints();
    GoldIncreaseEvent.Raise();
    StartRoutine(ResourceRenewal());
    StartRoutine(Timer());

    SetAchieveLvupCount();
    SetUpgradeCount();
    SetUpgradeGrade();
    if (Lv(DataType::build, kFirstFacility) >= UpgradeData::GetEntity(kFreeUpgrade)->T_Value &&
        !IsUpgradeOpen(kFreeUpgrade)) {
        _link.OpenUpgrade(kFreeUpgrade);
    }
    if (!isOfflineMode && startDate > endDate.Date()) StartNewDay();
    _link.CheckAchieve(Achieve::playDayCount);

    OpenFirstPages();
    if (!isRebirthStart) SetOfflineTimeSpan();
    ResumeRunningSkills();

    // Late, so that the dots know of the tavern grade, the new day's offers and the time away.
    IsGetRewardOn();
    SetUpgradeCardNoti(true);
    SetUpgradeCardNoti(false);
    SetNoti(BadgeGroup::all);

    CheckValueError();
    UpgradeReward();
    _link.SetTargetFrame();
    if (_link.Status().isAutoSave) {
        const PlayerIdentity player = _link.Player();
        _store.Cache().Set("userID", player.id);
        _store.Cache().Set("userName", player.name);
    }
    isSetOn = true;
}

void DataManager::RecomputeAll() {
    SetAdGoldBonus();
    SetAdAtkBonus();
    SetBuildUpgradeMulty();
    SetGuardianUpgradeMulty();
    for (const bool isBuild : {true, false}) {
        SetCardBonusEquip(isBuild);
        SetCardBonusGet(isBuild);
        SetCollectLv(isBuild, collectExp[SideIndex(isBuild)]);
    }
    RenewIncomes();
    GuardianSpeedAllCalc();
    RenewAttacks();
}

void DataManager::StartNewDay() {
    isGetDailyReward = false;
    isGetHurdleDailyReward = false;
    isDoubleBoosterCheck = false;
    isGetProfileReward = false;
    isGetInvitedReward = false;
    RefillDailyOffers();
    _link.AchieveAdd(Achieve::playDayCount, 1.0);
}

void DataManager::OpenFirstPages() {
    Invoke(kFirstDialogSeconds, [this] { _link.CheckDialog("Tuto_0"); });
    if (isRebirthStart) {
        _link.OpenRebirthTab();
        Invoke(kRebirthPopupSeconds, [this] {
            if (!_link.CheckRebirthDialog()) _link.OpenPopup("RebirthCount");
        });
    } else {
        _link.OpenBuildTab();
    }
    _link.CheckSimpleMode();
    if (_isBegunAnew) _link.OpenConfirmPopup(TextManager::instance->Text("Load_Damaged"));
}

void DataManager::CheckValueError() {
    if (std::exchange(checkArabicValueError, true) || _link.CanReadNumber("1.3E+18")) return;
    if (HasMispricedRow(buildLv) || HasMispricedRow(guardianLv)) _link.StartRepairRebirth();
}

void DataManager::UpgradeReward() {
    if (updateReward073) return;
    const std::int64_t saved = VersionNumber(version);
    if (saved < kFirstFaultyVersion || saved > kLastFaultyVersion) {
        updateReward073 = true;
    } else if (VersionNumber(_link.AppVersion()) > kLastFaultyVersion) {
        _link.OpenUpgradeRewardPopup();
    }
}

// The scene runs on to the end of the frame, and nothing in that time may touch the file.
void DataManager::LeaveFor(std::string_view scene) {
    _isLeaving = true;
    _link.LoadScene(scene);
}

void DataManager::LoadingReset() {
    _link.SetLoadedOn(false);
    LeaveFor(kTitleScene);
}

}  // namespace tavern
