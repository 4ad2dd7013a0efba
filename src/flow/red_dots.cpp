#include "flow/game_manager.h"

namespace tavern {

// PENDING
void GameManager::SetDialogReplayNotiCount() {}
void GameManager::SetDialogReplayNoti(bool) {}
void GameManager::SetDailyRewardNoti() {}
void GameManager::SetProfileNoti() {}
void GameManager::SetGrowPurchaseNoti() {}
void GameManager::SetHurdleNoti() {}

}  // namespace tavern
