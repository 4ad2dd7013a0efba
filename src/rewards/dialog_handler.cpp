/*
 * Keeps the hub's dialog flag raised from opening to closing, and clears it before asking the hub
 * for the next dialog, which may raise it again at once.
 */
#include "rewards/dialog_handler.h"

#include "flow/game_manager.h"
#include "rewards/talk_window.h"

namespace tavern {

void DialogHandler::OpenPopup(std::string_view title) {
    GameManager::instance->isDialogOn = true;
    PopupHost::OpenPopup(title);
}

void DialogHandler::ClosePopup() {
    GameManager& hub = *GameManager::instance;
    PopupHost::ClosePopup();
    hub.isDialogOn = false;
    hub.OffDialog(false);
    hub.OpenDialog();
}

void DialogHandler::OnSkip() {
    if (!currnetPopup.empty()) node().Find(currnetPopup)->Get<TalkWindow>()->OnSkip();
}

}  // namespace tavern
