#include "flow/game_manager.h"

namespace tavern {

// PENDING
void GameManager::StartHurdleScene() {}
void GameManager::SetLifeDamage(Vec2) {}
void GameManager::CallHurdleVictory() {}
void GameManager::EndHurdleScene(bool) {}
void GameManager::HurdleResult(bool) {}

}  // namespace tavern
