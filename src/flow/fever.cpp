#include "flow/game_manager.h"

namespace tavern {

// PENDING
void GameManager::SetBaseFever() {}
void GameManager::StartFeverTimer() {}
void GameManager::StopFeverTimer() {}

}  // namespace tavern
