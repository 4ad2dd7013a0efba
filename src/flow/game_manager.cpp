#include "flow/game_manager.h"

#include "cards/increase_num.h"
#include "defence/fever_ingame_effect.h"
#include "defence/ingame_camera_cont.h"
#include "engine/engine.h"
#include "engine/ui/input.h"
#include "flow/popup_host.h"
#include "flow/tuto_guide.h"
#include "production/simple_change_btn.h"
#include "rewards/achievement_noti.h"
#include "rewards/dialog_replay_popup.h"
#include "services/power_saveing_mode.h"
#include "services/save_popup.h"
#include "state/data_manager.h"
#include "tables/sound_manager.h"

namespace tavern {

void GameManager::Awake() {
    Engine::Current().keepScreenAwake = true;
    Input::Current().keyReleased.Subscribe(*this, [this](Key key) {
        if (key == Key::back) Escape();
    });
}

void GameManager::Start() {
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
    // PENDING: SDKManager::StartTimer(false)
    DataManager::rewardAdDoneEvent.Subscribe(*this, [this] { OffRewardAutoAnim(); });
}

void GameManager::Noti(const std::string&) {}  // PENDING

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
    bool& isOn = DataManager::instance->isBGMOn;
    isOn = !isOn;
    SoundManager::instance->SetBgm(isOn);
}

void GameManager::SetEffect() {
    bool& isOn = DataManager::instance->isEffectOn;
    isOn = !isOn;
    SoundManager::instance->SetEffect(isOn);
}

void GameManager::SetTargetFrame() {}  // PENDING

void GameManager::CheckSimpleMode() {
    if (DataManager::instance->isBuildSimple) buildSimple->OnTouch();
    if (DataManager::instance->isGuardianSimple) guardianSimple->OnTouch();
}

void GameManager::SetLoadingPopup(bool) {}  // PENDING

void GameManager::OnShare(Node&) {}  // PENDING

std::string GameManager::GetResetTimeStirng() const {
    return {};  // PENDING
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

void GameManager::ShowPrivacyOptionsForm() {}  // PENDING

}  // namespace tavern
