#include "flow/game_manager.h"

namespace tavern {

// PENDING
void GameManager::StartSpeech() {}
void GameManager::SetChaPos(float, float) {}

}  // namespace tavern
