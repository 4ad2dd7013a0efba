#include "flow/game_manager.h"

namespace tavern {

// PENDING
void GameManager::SetEnemyCount(int) {}
void GameManager::SetHpGauge(const BigAmount&) {}
void GameManager::SetAliveEnemy(bool, Node&) {}
void GameManager::SetDamage(const BigAmount&) {}
void GameManager::DamageEffect(int, Vec2, const std::string&, bool, bool, const std::string&) {}
void GameManager::EnemyCheck() {}
void GameManager::Clear(bool) {}

}  // namespace tavern
