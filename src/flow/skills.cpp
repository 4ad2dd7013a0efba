#include "flow/game_manager.h"

namespace tavern {

// PENDING
void GameManager::SetSkill_AutoTouch(bool) {}
void GameManager::SetSKillProductMulty(bool) {}
void GameManager::SetSKillBuildMulty(bool) {}
void GameManager::SetSKillGuardianMulty(bool) {}

}  // namespace tavern
