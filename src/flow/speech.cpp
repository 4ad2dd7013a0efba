#include "flow/game_manager.h"

namespace tavern {

// PENDING
void GameManager::StartSpeech() {}

}  // namespace tavern
