/*
 * Carries out a cloud save or load once the player agrees: `OnYes` needs a network and asks for a
 * sign-in, and the work itself waits for `LoginSuccess`.
 */
#include "services/cloud_popup.h"

#include "engine/text/label.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "platform/platform.h"
#include "state/data_manager.h"
#include "widgets/words.h"

namespace tavern {

void CloudPopup::OnEnable() {
    // Noted at opening, because `popupName` is shared and the sign-in answers later.
    _isSave = GameManager::instance->popupName == "Save";
    titleText->SetText(Tr(_isSave ? "Cfg_Save" : "Cfg_Load"));
    mainText->SetText(Tr(_isSave ? "Save_Main" : "Load_Main") + "<color=#D83073>\n" +
                      Tr(_isSave ? "Save_Noti" : "Load_Noti") + "</color>");
}

void CloudPopup::OnYes() {
    if (!Platform::Current().device.IsNetworkReachable())
        return GameManager::instance->Noti(Tr("Noti_NoInternet"));
    SDKManager::instance->RetryLogin(*this);
}

void CloudPopup::LoginSuccess() {
    // The player may have backed out, or tapped twice, while the sign-in was under way.
    if (!IsRunning()) return;
    _isSave ? DataManager::instance->SaveCloudSave() : DataManager::instance->LoadCloudSave();
    EndPopupHandler::instance->ClosePopup();
}

void CloudPopup::LoginFailed() {
    // The popup stays open, so the player can try again.
    GameManager::instance->Noti(Tr("Login_Failed"));
}

}  // namespace tavern
