/*
 * Carries the hub's small services: it starts the scene, opens pages and popups by name, flips
 * settings, shares screenshots and passes calls on to the components that do the work. The sound
 * settings live in DataManager, and the toggles change them there before telling the sound
 * manager. Sharing is the one job spread over several frames, as a routine that hides the button,
 * captures, flashes and then opens the share sheet.
 */
#include "flow/game_manager.h"

#include "cards/increase_num.h"
#include "defence/fever_ingame_effect.h"
#include "defence/ingame_camera_cont.h"
#include "engine/engine.h"
#include "engine/render/frame.h"
#include "engine/ui/input.h"
#include "flow/popup_host.h"
#include "flow/toasts.h"
#include "flow/tuto_guide.h"
#include "platform/platform.h"
#include "production/simple_change_btn.h"
#include "rewards/achievement_noti.h"
#include "rewards/dialog_replay_popup.h"
#include "services/outside.h"
#include "services/power_saveing_mode.h"
#include "services/save_popup.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "tables/sound_manager.h"
#include "tables/text_manager.h"

namespace tavern {

void GameManager::Awake() {
    Engine::Current().keepScreenAwake = true;
    Input::Current().keyReleased.Subscribe(*this, [this](Key key) {
        if (key == Key::back) Escape();
    });
}

void GameManager::Start() {
    // State 0 is set with its speed and label before the timer takes its first step.
    SetBaseFever();
    StartFeverTimer();
    SpawnRewardObj();
    SoundManager::instance->Play(Audio::bgm, "BGM01");
    MarkOwnedUpgradeScenesSeen();
    SetDialogReplayNotiCount();
    SetDailyRewardNoti();
    SetProfileNoti();
    SetGrowPurchaseNoti();
    SetHurdleNoti();
    SDKManager::instance->StartTimer(false);
    DataManager::rewardAdDoneEvent.Subscribe(*this, [this] { OffRewardAutoAnim(); });
}

void GameManager::Noti(const std::string& text) {
    toasts->Show(text);
}

void GameManager::Refuse(std::string_view textKey) {
    widgets::PlayUi("Btn");
    Noti(Tr(textKey));
}

void GameManager::AchieveNoti(const std::string& id) {
    achieve->SetNoti(id);
}

void GameManager::OpenAchieve() {
    SubPageHandler::instance->OpenPopup("Achieve");
}

void GameManager::OpenDialogReplay() {
    SubPageHandler::instance->OpenPopup("DialogReplay");
}

void GameManager::OpenDailyReward() {
    if (DataManager::instance->isOfflineMode) {
        PopupHandler::instance->OpenPopup("OfflineMode");
    } else {
        SubPageHandler::instance->OpenPopup("DaliyReward");
    }
}

void GameManager::OpenGrowPurchase() {
    SubPageHandler::instance->OpenPopup("GrowPackage");
}

void GameManager::OpenShopPopup() {
    PopupHandler::instance->OpenPopup("Cash");
}

void GameManager::OpenHurdlePage() {
    SubPageHandler::instance->OpenPopup("HurdleMain");
}

void GameManager::SetBgm() {
    // A reference, so that the flip lands in the stored setting, and the sound manager is handed
    // the same new value.
    bool& isOn = DataManager::instance->isBGMOn;
    isOn = !isOn;
    SoundManager::instance->SetBgm(isOn);
}

void GameManager::SetEffect() {
    bool& isOn = DataManager::instance->isEffectOn;
    isOn = !isOn;
    SoundManager::instance->SetEffect(isOn);
}

void GameManager::SetTargetFrame() {
    // Only isFastMode off a PC gives 45 frames; a PC stays at 60 whatever the setting.
    const bool savesBattery = DataManager::instance->isFastMode && !SDKManager::instance->isPC;
    Engine::Current().targetFrameRate = savesBattery ? 45 : 60;
}

void GameManager::CheckSimpleMode() {
    if (DataManager::instance->isBuildSimple) buildSimple->OnTouch();
    if (DataManager::instance->isGuardianSimple) guardianSimple->OnTouch();
}

void GameManager::SetLoadingPopup(bool isOpen) {
    loadingPopup->SetActive(isOpen);
}

void GameManager::OnShare(Node& btn) {
    StartRoutine(SaveScreenshot(btn));
}

// Takes a handle, not a reference, because the button can be destroyed while the routine waits,
// which is why it is tested before it is shown again.
Routine GameManager::SaveScreenshot(Handle<Node> btn) {
    btn->visible = false;
    // The picture is taken once a frame has been drawn without the button; capturing at once would
    // still show it.
    co_await EndOfFrame();
    ShareRequest request;
    request.picture = CaptureScreen();
    request.text = TextManager::instance->TextNoArabic("GameNameShare") + "\n";
    request.linkPath = "/Start";
    // The flash follows the capture, or its white cover would be in the picture.
    CameraFlash();
    if (btn) btn->visible = true;

    co_await Seconds(kCameraSeconds);
    // The callback ignores its result, and picks the event by the page that is open when it runs.
    outside::Share(*this, request, [this](bool) {
        SDKManager::instance->LogEvent(pageState == PageState::dialog ? "Share_Dialog" : "Share_Rebirth");
    });
}

void GameManager::CameraFlash() {
    // Each flash has a node of its own, which is destroyed when its fade ends, so overlapping
    // flashes do not disturb each other.
    Node& flash = screen.covers->AddChild("Flash").Fill();
    widgets::Panel(flash, theme::kWhite, 0);
    tween::Fade(flash, 0, 0.5).SetEase(Ease::inCubic).OnComplete([&flash] { flash.Destroy(); });
    widgets::PlayUi("Camera");
}

std::string GameManager::GetResetTimeStirng() const {
    const Clock& clock = Platform::Current().clock;
    // In whole minutes, since the clock may tick between the two readings.
    const auto zoneMinutes =
        std::lround((clock.LocalNow().UnixSeconds() - clock.UtcNow().UnixSeconds()) / 60.0);
    // Goes from the reset's own clock to UTC and then to local time. In a zone 5.5 hours ahead,
    // zoneMinutes is 330 and 19800 seconds are added.
    const DateTime reset = kStandardTime.AddHours(-SDKManager::kClockHoursAhead).AddSeconds(zoneMinutes * 60);
    // Minutes are dropped, so a half-hour zone sees the hour in which the reset falls.
    return fmt::format("{:02}", reset.Parts().hour);
}

void GameManager::StartGuide() {
    tutoGuide->node().SetActive(true);
}

void GameManager::NextGuide() {
    tutoGuide->NextGrade();
}

void GameManager::OnPowerSavingMode() {
    savingMode->OnSavingMode();
}

void GameManager::OnSaveErrorPopup(const std::string& errorText) {
    saveErrorPopup->OnPage(errorText);
}

void GameManager::DialogReplayPopupRenewal() {
    dialogReplayPopup->SetList();
}

void GameManager::StartCameraMotion(float x, float y) {
    ingameCamera->SetMove(x, y);
}

void GameManager::SetFeverBG(bool isOn) {
    feverIngameEffect->SetFeverBG(isOn);
}

void GameManager::StartIncreaseEffect(bool isShort, int index, const BigAmount& before,
                                      const BigAmount& after) {
    increaseNum->StartIncreaseEffect(isShort, index, before, after);
}

void GameManager::ShowPrivacyOptionsForm() {
    SDKManager& services = *SDKManager::instance;
    if (services.IsUSAPrivacy()) {
        services.ShowUSAPrivacyOptionsForm();
    } else {
        services.ShowPrivacyOptionsForm();
    }
}

}  // namespace tavern
