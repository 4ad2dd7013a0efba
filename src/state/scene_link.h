#pragma once

#include <span>
#include <string>
#include <string_view>

#include "amount/big_amount.h"
#include "platform/date_time.h"
#include "tables/content_tables.h"
#include "tables/upgrade_kinds.h"

namespace tavern {

class ICloudSaveClient;

// What the services hub says about this run.
struct ServiceStatus {
    bool isOfflineMode = false;  // there is no game clock
    bool isNetworkReachable = true;
    bool isAutoSave = false;  // the cloud slot may be written without asking
    bool isNoAd = false;      // the player's consent rules offers out
    bool isRewardAD = false;  // a reward offer is on screen
};

// Who is signed in to the games service.
struct PlayerIdentity {
    std::string id;
    std::string name;
};

// Everything that the game state tells or asks the floors above it. The main scene implements it, so the
// whole economy links and runs without a screen.
class SceneLink {
public:
    virtual ~SceneLink() = default;

    // The services hub and the device. These are called while the scene is still being built.
    virtual ServiceStatus Status() const = 0;
    virtual DateTime GetTime() const = 0;  // the game clock; the minimum date in offline mode
    virtual DateTime LocalNow() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual bool CanReadNumber(std::string_view text) const = 0;  // in the device's number format
    virtual PlayerIdentity Player() const = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void ReportAppActivation() = 0;
    virtual void ClearRewardAD() = 0;
    virtual void ScheduleNotifications() = 0;
    virtual void CancelNotifications() = 0;

    // The state's Awake.
    virtual void PlayOpeningScroll() = 0;
    virtual void SetDataAchieve() = 0;  // adds the platform achievements that `storeAchieve` lacks

    // The cloud slot.
    virtual ICloudSaveClient& CloudClient() = 0;
    virtual void GlobalAutoSave() = 0;
    virtual void ForbidAutoSave() = 0;  // clears `isAutoSave` for the rest of the run
    // Set from the moment another save has taken the file's place until the restart that loads it.
    virtual bool IsLoadedOn() const = 0;
    virtual void SetLoadedOn(bool isOn) = 0;

    // Achievements.
    virtual void SetAchieve() = 0;
    virtual void AchieveAdd(Achieve counter, double count) = 0;
    virtual void AchieveAdd(Achieve counter, const BigAmount& count) = 0;
    virtual void CheckAchieve(Achieve counter) = 0;
    virtual int AchieveNotiCount() const = 0;

    // One-time upgrades.
    virtual void SetUpgrade() = 0;
    virtual void CheckUpgrade(Upgrade trigger, int count) = 0;
    virtual void OpenUpgrade(const std::string& name) = 0;
    virtual std::span<const std::string> UpgradeOnList() const = 0;

    // Credits, once each, the rewards that wait in the pay-out popup's queue. Every save begins with this,
    // so a file never holds a reward's flag or price without the reward.
    virtual void CreditQueuedRewards() = 0;

    // Skill 0 to 3: the auto-tap, the tap income, all facilities, all staff.
    virtual void SetSkill(int index, bool isOn) = 0;

    // The top bar and the tabs.
    virtual void ShowGold(const BigAmount& amount) = 0;
    virtual void ShowCash() = 0;
    virtual void ShowRebirthPoints() = 0;
    virtual void FlyRebirthPoints(double before, double gained) = 0;  // the icons and the count-up
    virtual void StackSideButtons() = 0;
    virtual void OpenBuildTab() = 0;
    virtual void OpenRebirthTab() = 0;
    virtual void CheckSimpleMode() = 0;
    virtual void ApplySoundSwitches() = 0;  // `isBGMOn` and `isEffectOn`
    virtual void SetTargetFrame() = 0;
    virtual bool IsCardDrawOpen(bool isBuild) const = 0;
    virtual void MarkCardButton(bool isBuild) = 0;  // its exclamation mark: a slot can be opened
    virtual void ShowGrowPassNoti() = 0;

    // The battle.
    virtual void ShowStageDisplay(bool isOn) = 0;  // the day's label and the guests' life bar
    virtual void ResetWave() = 0;
    virtual void StartSpeech() = 0;
    virtual void MarkBestRecord() = 0;

    // The story.
    virtual void CheckDialog(std::string_view trigger) = 0;
    virtual bool CheckRebirthDialog() = 0;  // whether a scene was due
    virtual void StartGuide() = 0;

    // Notices and pages. Texts arrive ready to be shown.
    virtual void Noti(const std::string& text) = 0;
    virtual void OpenPopup(std::string_view name) = 0;
    virtual void OpenSubPage(std::string_view name) = 0;
    virtual void OpenConfirmPopup(const std::string& text) = 0;
    virtual void SetLoadingPopup(bool isOn) = 0;
    virtual void OpenNoCashPopup() = 0;
    virtual void OpenUpgradeRewardPopup() = 0;
    virtual void OnSaveErrorPopup(const std::string& error) = 0;
    virtual void StartRepairRebirth() = 0;
    virtual void LeavePowerSaving() = 0;  // if that screen is shown

    // Leaving. A load stops every tween first.
    virtual void LoadScene(std::string_view name) = 0;
    virtual void Quit() = 0;
};

}  // namespace tavern
