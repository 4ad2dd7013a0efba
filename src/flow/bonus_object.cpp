#include "flow/game_manager.h"

namespace tavern {

// PENDING
void GameManager::SpawnRewardObj() {}
void GameManager::NewSpawnRewardObj() {}
void GameManager::OffRewardAutoAnim() {}

}  // namespace tavern
