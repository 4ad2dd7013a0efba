/*
 * Forwards the requests of the game state to the singleton, hub member or platform service that
 * carries them out. The link keeps no state of its own: it looks its targets up on every call, and
 * so follows the objects that exist at that moment. Queued rewards and save errors can arrive
 * before the screens are built and test for their target first; other calls need theirs in place.
 */
#include "app/main_scene_link.h"

#include "cards/gatcha_btn.h"
#include "cards/rebirth_popup.h"
#include "defence/enemy_generator.h"
#include "defence/result_anim.h"
#include "engine/engine.h"
#include "engine/tween.h"
#include "flow/btn_pos_handler.h"
#include "flow/game_manager.h"
#include "flow/gold_viewer.h"
#include "flow/goods_explosion.h"
#include "flow/popup_host.h"
#include "flow/resoure_viewer.h"
#include "flow/skills.h"
#include "flow/stage_hud.h"
#include "flow/ui_btn.h"
#include "platform/platform.h"
#include "production/upgrade_manager.h"
#include "rewards/achieve_manager.h"
#include "rewards/get_reward_popup.h"
#include "rewards/store_achieve.h"
#include "services/cloud_client.h"
#include "services/cloud_save_manager.h"
#include "services/local_push.h"
#include "services/no_cash_popup.h"
#include "services/power_saveing_mode.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "tables/sound_manager.h"
#include "widgets/scene_scroll.h"

namespace tavern {
namespace {

// The hub must exist before a method that uses this is called. BuildMainScene therefore adds the
// GameManager ahead of the link and the data manager.
GameManager& Hub() {
    return *GameManager::instance;
}

}  // namespace

// Reachability is asked of the device, while the other four flags come from the SDK manager. The
// two are independent: a device with a network can still be in offline mode.
ServiceStatus MainSceneLink::Status() const {
    const SDKManager& sdk = *SDKManager::instance;
    return {.isOfflineMode = sdk.isOfflineMode,
            .isNetworkReachable = Platform::Current().device.IsNetworkReachable(),
            .isAutoSave = sdk.isAutoSave,
            .isNoAd = sdk.isNoAd,
            .isRewardAD = sdk.isRewardAD};
}

DateTime MainSceneLink::GetTime() const {
    return SDKManager::instance->GetTime();
}

DateTime MainSceneLink::LocalNow() const {
    return Platform::Current().clock.LocalNow();
}

std::string MainSceneLink::AppVersion() const {
    return Platform::Current().device.AppVersion();
}

// Only tests whether the platform can parse the text; the number itself is discarded.
bool MainSceneLink::CanReadNumber(std::string_view text) const {
    return Platform::Current().device.ParseNumber(text).has_value();
}

PlayerIdentity MainSceneLink::Player() const {
    const Games& games = Platform::Current().games;
    return {games.PlayerId(), games.PlayerName()};
}

void MainSceneLink::LogEvent(std::string_view name) {
    // A failed save is reported even before analytics is known to be ready.
    if (name.starts_with("SaveError")) return Platform::Current().analytics.LogEvent(name);
    // Only the start of the name counts: "SaveErrorDisk" has already gone straight to the
    // platform, while "DiskSaveError" gets here.
    SDKManager::instance->LogEvent(name);
}

void MainSceneLink::ReportAppActivation() {
    SDKManager::instance->SetFacebookSDK();
}

// Lowers the flag that Status reports, so the next Status call already shows it as false.
void MainSceneLink::ClearRewardAD() {
    SDKManager::instance->isRewardAD = false;
}

void MainSceneLink::ScheduleNotifications() {
    LocalPush::SetSchedule();
}

void MainSceneLink::CancelNotifications() {
    Platform::Current().notifications.CancelAll();
}

void MainSceneLink::PlayOpeningScroll() {
    // The qualifier is needed, because the bare name would find this method and not the widget
    // function.
    widgets::PlayOpeningScroll(*Hub().screen.covers);
}

void MainSceneLink::SetDataAchieve() {
    StoreAchieve::SetDataAchieve();
}

ICloudSaveClient& MainSceneLink::CloudClient() {
    return CloudManager::Client();
}

void MainSceneLink::GlobalAutoSave() {
    CloudSaveManager::instance->GlobalAutoSave();
}

// The link offers no way to turn the flag on again; that has to happen in the SDK manager itself.
void MainSceneLink::ForbidAutoSave() {
    SDKManager::instance->isAutoSave = false;
}

bool MainSceneLink::IsLoadedOn() const {
    return Hub().isLoadedOn;
}

void MainSceneLink::SetLoadedOn(bool isOn) {
    Hub().isLoadedOn = isOn;
}

void MainSceneLink::SetAchieve() {
    AchieveManager::SetAchieve();
}

void MainSceneLink::AchieveAdd(Achieve counter, double count) {
    AchieveManager::AchieveAdd(counter, count);
}

void MainSceneLink::AchieveAdd(Achieve counter, const BigAmount& count) {
    AchieveManager::AchieveAdd(counter, count);
}

void MainSceneLink::CheckAchieve(Achieve counter) {
    AchieveManager::CheckAchieve(counter);
}

int MainSceneLink::AchieveNotiCount() const {
    return AchieveManager::AchieveNotiCount();
}

void MainSceneLink::SetUpgrade() {
    UpgradeManager::instance->SetUpgrade();
}

void MainSceneLink::CheckUpgrade(Upgrade trigger, int count) {
    // The last argument is fixed here, so the game state cannot choose it.
    UpgradeManager::instance->CheckUpgrade(trigger, count, false);
}

// Picks the CheckUpgrade overload that takes a name, not the one with a trigger and a count.
void MainSceneLink::OpenUpgrade(const std::string& name) {
    UpgradeManager::instance->CheckUpgrade(name);
}

std::span<const std::string> MainSceneLink::UpgradeOnList() const {
    return UpgradeManager::instance->upgradeOnList;
}

void MainSceneLink::CreditQueuedRewards() {
    // The first save of a new game is written before any screen exists.
    if (Hub().getRewardPopup) Hub().getRewardPopup->CreditQueuedRewards();
}

void MainSceneLink::SetSkill(int index, bool isOn) {
    SwitchSkill(index, isOn);
}

void MainSceneLink::ShowGold(const BigAmount& amount) {
    Hub().goldViewer->Set(amount);
}

void MainSceneLink::ShowCash() {
    Hub().resoureViewer->CashRenewal();
}

// The total is read from the data manager, so it must be updated before this call. ShowGold
// differs in that it receives its amount.
void MainSceneLink::ShowRebirthPoints() {
    Hub().resoureViewer->RebirthRenewal(DataManager::instance->nowRebirthPoint);
}

void MainSceneLink::FlyRebirthPoints(double before, double gained) {
    Hub().goodsExplosion->RebirthBurst(before, gained);
}

void MainSceneLink::StackSideButtons() {
    Hub().btnPosHandler->SetPosition();
}

void MainSceneLink::OpenBuildTab() {
    Hub().uibtn->OnBuild();
}

void MainSceneLink::OpenRebirthTab() {
    Hub().uibtn->OnRebirth();
}

void MainSceneLink::CheckSimpleMode() {
    Hub().CheckSimpleMode();
}

// Copies both switches from the data manager to the sound manager. Changing one of them there has
// to be followed by this call to be heard.
void MainSceneLink::ApplySoundSwitches() {
    SoundManager::instance->SetBgm(DataManager::instance->isBGMOn);
    SoundManager::instance->SetEffect(DataManager::instance->isEffectOn);
}

void MainSceneLink::SetTargetFrame() {
    Hub().SetTargetFrame();
}

bool MainSceneLink::IsCardDrawOpen(bool isBuild) const {
    return isBuild ? Hub().isBuildGatcha : Hub().isGuardianGatcha;
}

void MainSceneLink::MarkCardButton(bool isBuild) {
    (isBuild ? Hub().gatchaBtnB : Hub().gatchaBtnG)->SetNotiIcon(1);
}

void MainSceneLink::ShowGrowPassNoti() {
    Hub().SetGrowPurchaseNoti();
}

void MainSceneLink::ShowStageDisplay(bool isOn) {
    Hub().stageHud->Show(isOn);
}

void MainSceneLink::ResetWave() {
    EnemyGenerator::instance->Reset();
}

void MainSceneLink::StartSpeech() {
    Hub().StartSpeech();
}

// Only sets a flag on the result script; nothing is shown from here.
void MainSceneLink::MarkBestRecord() {
    Hub().resultScript->isBestRecord = true;
}

void MainSceneLink::CheckDialog(std::string_view trigger) {
    Hub().CheckDialog(std::string(trigger), 0, nullptr, nullptr, {});
}

bool MainSceneLink::CheckRebirthDialog() {
    return Hub().CheckRebirthDialog();
}

void MainSceneLink::StartGuide() {
    Hub().StartGuide();
}

void MainSceneLink::Noti(const std::string& text) {
    Hub().Noti(text);
}

void MainSceneLink::OpenPopup(std::string_view name) {
    PopupHandler::instance->OpenPopup(name);
}

// Sub pages have their own handler, although its method is also called OpenPopup. A popup's name
// has to go through the link's OpenPopup instead.
void MainSceneLink::OpenSubPage(std::string_view name) {
    SubPageHandler::instance->OpenPopup(name);
}

void MainSceneLink::OpenConfirmPopup(const std::string& text) {
    // Stored before the popup opens, so that the new text is in place by the time it appears.
    Hub().cofirmPopupText = text;
    EndPopupHandler::instance->OpenPopup("ConfirmPopup");
}

void MainSceneLink::SetLoadingPopup(bool isOn) {
    Hub().SetLoadingPopup(isOn);
}

// This popup is switched on through its node and not through a handler, so the hub is told to
// update its page state right after.
void MainSceneLink::OpenNoCashPopup() {
    Hub().noCashPopup->node().SetActive(true);
    Hub().SetPageState();
}

void MainSceneLink::OpenUpgradeRewardPopup() {
    EndPopupHandler::instance->OpenPopup("UpgradeReward");
}

// The delayed branch captures the error by value, because the caller's string may be gone when it
// runs. The hub is also looked up only then, and by that time the popup must have been built.
void MainSceneLink::OnSaveErrorPopup(const std::string& error) {
    if (Hub().saveErrorPopup) {
        Hub().OnSaveErrorPopup(error);
    } else {
        // A new game's first save failed while the screens were still to be built.
        Invoke(0, [error] { Hub().OnSaveErrorPopup(error); });
    }
}

// Finds the popup in the node tree by name, so the node must be called "RebirthAD" and carry that
// component, even if the popup is not open.
void MainSceneLink::StartRepairRebirth() {
    Hub().screen.popups->Find("RebirthAD")->Get<RebirthAD>()->OnlyFixRebirthStart();
}

void MainSceneLink::LeavePowerSaving() {
    // Callers need not ask about the mode first: outside it nothing happens, and the page state is
    // left as it is.
    if (!Hub().isSavingMode) return;
    Hub().savingMode->OffSavingMode();
    Hub().SetPageState();
}

void MainSceneLink::LoadScene(std::string_view name) {
    // Running tweens are stopped before the change of scene, so that none is left to act on
    // objects of the outgoing one.
    tween::KillAll();
    Engine::Current().LoadScene(std::string(name));
}

void MainSceneLink::Quit() {
    Engine::Current().Quit();
}

}  // namespace tavern
