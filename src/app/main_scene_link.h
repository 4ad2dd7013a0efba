/*
 * Declares the main scene's side of SceneLink, so that the game state can reach screens and
 * services without knowing their types. It is also a component, which lets it sit on the same node
 * as the data manager that is given it. A new request needs an entry in SceneLink, an override
 * here and its forwarding in the source file.
 */
#pragma once

#include "engine/component.h"
#include "state/scene_link.h"

namespace tavern {

// Carries what the game state says to the screens and services of the main scene.
class MainSceneLink : public Component, public SceneLink {
public:
    // A copy made at the time of the call; it does not follow later changes.
    ServiceStatus Status() const override;
    // Comes from the SDK manager, while LocalNow reads the platform's clock, so the two need not
    // agree.
    DateTime GetTime() const override;
    DateTime LocalNow() const override;
    std::string AppVersion() const override;
    bool CanReadNumber(std::string_view text) const override;
    PlayerIdentity Player() const override;
    void LogEvent(std::string_view name) override;
    void ReportAppActivation() override;
    void ClearRewardAD() override;
    void ScheduleNotifications() override;
    void CancelNotifications() override;
    void PlayOpeningScroll() override;
    void SetDataAchieve() override;
    ICloudSaveClient& CloudClient() override;
    void GlobalAutoSave() override;
    void ForbidAutoSave() override;
    bool IsLoadedOn() const override;
    void SetLoadedOn(bool isOn) override;
    void SetAchieve() override;
    void AchieveAdd(Achieve counter, double count) override;
    // For counts that a double cannot hold exactly: it keeps about 16 digits, a BigAmount up to
    // 34.
    void AchieveAdd(Achieve counter, const BigAmount& count) override;
    void CheckAchieve(Achieve counter) override;
    int AchieveNotiCount() const override;
    void SetUpgrade() override;
    void CheckUpgrade(Upgrade trigger, int count) override;
    void OpenUpgrade(const std::string& name) override;
    // A view of the upgrade manager's own list. Do not keep it while upgrades may be added or
    // removed.
    std::span<const std::string> UpgradeOnList() const override;
    // Does nothing while the reward popup does not exist yet.
    void CreditQueuedRewards() override;
    void SetSkill(int index, bool isOn) override;
    void ShowGold(const BigAmount& amount) override;
    void ShowCash() override;
    void ShowRebirthPoints() override;
    void FlyRebirthPoints(double before, double gained) override;
    void StackSideButtons() override;
    void OpenBuildTab() override;
    void OpenRebirthTab() override;
    void CheckSimpleMode() override;
    void ApplySoundSwitches() override;
    void SetTargetFrame() override;
    // The flag selects the build draw when true and the guardian draw when false. MarkCardButton
    // splits its two buttons the same way.
    bool IsCardDrawOpen(bool isBuild) const override;
    void MarkCardButton(bool isBuild) override;
    void ShowGrowPassNoti() override;
    void ShowStageDisplay(bool isOn) override;
    void ResetWave() override;
    void StartSpeech() override;
    void MarkBestRecord() override;
    void CheckDialog(std::string_view trigger) override;
    bool CheckRebirthDialog() override;
    void StartGuide() override;
    void Noti(const std::string& text) override;
    void OpenPopup(std::string_view name) override;
    void OpenSubPage(std::string_view name) override;
    void OpenConfirmPopup(const std::string& text) override;
    void SetLoadingPopup(bool isOn) override;
    void OpenNoCashPopup() override;
    void OpenUpgradeRewardPopup() override;
    // May be called before the popup is built; the message is then shown later.
    void OnSaveErrorPopup(const std::string& error) override;
    void StartRepairRebirth() override;
    void LeavePowerSaving() override;
    void LoadScene(std::string_view name) override;
    void Quit() override;
};

}  // namespace tavern
