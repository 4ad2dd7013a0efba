// Leaving the app, coming back, and what the time between is worth.

#include <algorithm>

#include "engine/engine.h"
#include "state/data_manager.h"
#include "state/scene_link.h"
#include "state/upgrade_rules.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

constexpr std::int64_t kLongestAbsence = 35'999'999;
constexpr double kWelcomeSeconds = 0.5;
constexpr int kBaseOfflinePercent = 10;

// The clock may have been set back, or far ahead.
int Absence(DateTime from, DateTime to) {
    return static_cast<int>(std::clamp<std::int64_t>(to - from, 0, kLongestAbsence));
}

void Shorten(int& timer, int seconds) {
    timer = timer > seconds ? timer - seconds : 0;
}

// Runs an effect, and after it its cool-down, forward. An effect whose time is just up keeps one second, so
// that the one-second timer ends it.
void RunForward(int& runTimer, int& coolTimer, int coolTime, int seconds) {
    if (runTimer <= 0) {
        Shorten(coolTimer, seconds);
    } else if (seconds <= runTimer) {
        runTimer = std::max(runTimer - seconds, 1);
    } else {
        coolTimer = coolTime;
        Shorten(coolTimer, seconds - runTimer);
        runTimer = 0;
    }
}

}  // namespace

void DataManager::OnApplicationFocus(bool focused) {
    if (!focused) {
        PauseOutSave();
    } else if (!_isPause) {
        _link.CancelNotifications();
    }
}

void DataManager::OnApplicationPause(bool paused) {
    if (paused) {
        _isPause = true;
        PauseOutSave();
    } else if (_isPause) {
        _isPause = false;
        Resume();
    }
}

// A pause often comes straight after a loss of focus, and one save serves both. But a window without focus
// plays on, and then the absence begins only with the pause.
void DataManager::PauseOutSave() {
    const std::uint64_t frame = Engine::Current().frame();
    if (_frameLeft == frame) return;
    _frameLeft = frame;
    _timeLeft = _link.LocalNow();
    if (_link.Status().isRewardAD) return;
    SetSaveData(false);
    _link.ScheduleNotifications();
}

void DataManager::Resume() {
    _link.ReportAppActivation();
    _frameLeft.reset();
    offlineTime = Absence(_timeLeft, _link.LocalNow());
    if (_link.Status().isRewardAD) {
        _link.ClearRewardAD();
        CheckTimer();
        return;
    }
    if (offlineTime > offlinePopTime) {
        _link.LeavePowerSaving();
        _link.SetLoadedOn(false);
        LeaveFor(kTitleScene);
    } else {
        CheckTimer();
    }
    _link.CancelNotifications();
}

// Advances the timers by `offlineTime`. The two boosters wait for the player.
void DataManager::CheckTimer() {
    if (isOfflineMode) return;
    for (int skill = 0; skill < kSkillCount; ++skill) {
        const bool wasRunning = SkillOnTimer(skill) > 0;
        RunForward(SkillOnTimer(skill), SkillOffTimer(skill), GetSkillCoolTime(skill), offlineTime);
        if (wasRunning && SkillOnTimer(skill) == 0) _link.SetSkill(skill, false);
    }
    if (doubleBoosterEffectTime > 0 || doubleBoosterCoolTime > 0) {
        RunForward(doubleBoosterEffectTime, doubleBoosterCoolTime, BaseData::Get("DoubleCoolTime"),
                   offlineTime);
        DoubleTouchDoneEventStart();
    }
    for (int* timer :
         {&adCashTimer, &adGoldCoolTimer, &adAtkCoolTimer, &adGetCardTimer[0], &adGetCardTimer[1]}) {
        Shorten(*timer, offlineTime);
    }
    // A timer that ran out here has no last second to tell its screens.
    SetHunterStateChangeEvent();
    SetShopBadges();
}

int DataManager::GetOfflineTime() {
    return ShopValue("S007");
}

int DataManager::OfflinePercent() {
    return SaturatingAdd(kBaseOfflinePercent, ShopGain("S006"));
}

float DataManager::GetOfflineEffect() {
    return static_cast<float>(OfflinePercent()) / 100;
}

void DataManager::SetOfflineTimeSpan() {
    if (isOfflineMode || endTime <= kStandardTime || !IsUpgradeOpen(kStagesUpgrade)) return;
    offlineTime = Absence(endTime, _link.GetTime());
    CheckTimer();
    if (offlineTime <= offlinePopTime) return;

    rewardTime = std::min(offlineTime, GetOfflineTime());
    const int boostedTime = std::min(rewardTime, adGoldTimer);
    Shorten(adGoldTimer, offlineTime);
    Shorten(adAtkTimer, offlineTime);
    SetAdGoldBonus();
    SetAdAtkBonus();
    RenewIncomes();
    RenewAttacks();
    // The catch-up above told the top bar of the boosters as they were before the time away.
    SetHunterStateChangeEvent();
    AdvanceStagesOffline();

    // A booster that still runs is in the income already.
    BigAmount seconds = rewardTime;
    if (adGoldTimer <= 0) seconds += (BigAmount(GetAdGoldBonus()) - 1) * boostedTime;
    offlineGold = (incGold.IsZero() ? BigAmount(1) : incGold) * seconds * OfflinePercent() / 100;
    Invoke(kWelcomeSeconds, [this] { _link.OpenSubPage("WelcomeBack"); });
}

// The tavern serves on by itself, but sets no records.
void DataManager::AdvanceStagesOffline() {
    oldStage = stageNum;
    const std::int64_t waves = offlineStageTime > 0 ? rewardTime / offlineStageTime : 0;
    const int reached = SaturatingAdd(stageNum, waves * OfflinePercent() / 100);
    stageNum = std::max(std::min({reached, ach_bestStageNum, kMaxStage}), oldStage);
    if (stageNum != oldStage) enemyCount = 0;
    _link.ResetWave();
}

}  // namespace tavern
