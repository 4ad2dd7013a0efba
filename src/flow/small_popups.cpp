/*
 * Gives the small popups their behaviour: each reads the hub or the saved data when it is shown,
 * and its buttons act through the popup hosts.
 */
#include "flow/small_popups.h"

#include "engine/engine.h"
#include "flow/close_escape.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "state/data_manager.h"

namespace tavern {

void GameQuitPopup::OnEnable() {
    DataManager::instance->AutoCloudSave(false);
}

void GameQuitPopup::GameQuit() {
    widgets::PlayUi("Btn");
    // The flag is up just for the half second before the quit, and is lowered again right before
    // it.
    GameManager::instance->isQuiting = true;
    Invoke(0.5, [] {
        GameManager::instance->isQuiting = false;
        Engine::Current().Quit();
    });
}

void GameQuitPopup::CallBackUp() {
    widgets::PlayUi("Btn");
    GameManager::instance->popupName = "Save";
    EndPopupHandler::instance->OpenPopup("CloudPopup");
}

void ConfirmPopup::OnEnable() {
    context->SetText(GameManager::instance->cofirmPopupText);
}

void ConfirmPopup::OnTouch() {
    if (GameManager::instance->isLoadedOn) DataManager::instance->LoadingReset();
    // If isLoadedOn is still set at this point, the host refuses to close this notice.
    EndPopupHandler::instance->ClosePopup();
}

void LoadingPopup::OnEnable() {
    icon->sprite = DataManager::instance->currentGoldB();
}

void CloseEscape::Set(bool isOn) {
    node().SetActive(isOn);
    GameManager::instance->isNoneEscape = isOn;
    // Comes last, so that it runs with the new flag in place.
    GameManager::instance->SetPageState();
}

}  // namespace tavern
