#include "flow/game_manager.h"

namespace tavern {

// PENDING
void GameManager::OpenDialog() {}
bool GameManager::OpenDialog(const std::string&) {
    return {};
}
void GameManager::CheckDialog(const std::string&, int, Build*, Guardian*, const std::string&) {}
void GameManager::OffDialog(bool) {}
bool GameManager::CheckRebirthDialog() {
    return {};
}
void GameManager::CheckHurdle(bool) {}
void GameManager::ReplayDialog(const std::string&) {}
void GameManager::OpenReveiwPopup() {}
void GameManager::MarkOwnedUpgradeScenesSeen() {}

}  // namespace tavern
