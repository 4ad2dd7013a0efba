// The red dots of the side buttons.

#include "flow/game_manager.h"
#include "state/data_manager.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

// Seen like any other, but it has no place in the album and so no jade to take.
constexpr const char* kSceneWithoutJade = "U_A0011";

}  // namespace

// Recounts from the saved lists, which makes it the reference that the one-step changes below
// start from. With scenes A, B and U_A0011 seen and only A in dialogRewardList, the count is 1,
// for B.
void GameManager::SetDialogReplayNotiCount() {
    const DataManager& data = *DataManager::instance;
    dialogNotiCount = static_cast<int>(std::ranges::count_if(data.dialogList, [&](const std::string& scene) {
        return scene != kSceneWithoutJade && std::ranges::count(data.dialogRewardList, scene) == 0;
    }));
    dialogNoti->SetActive(dialogNotiCount > 0);
}

// Shifts the count by one without looking at the lists. It must be called exactly once for each
// scene that gains or loses a waiting reward, or the count stays off until the next full recount.
void GameManager::SetDialogReplayNoti(bool isOn) {
    dialogNotiCount += isOn ? 1 : -1;
    dialogNoti->SetActive(dialogNotiCount > 0);
}

// One waiting reward is enough to light the dot, and reaching a goal exactly counts as having met
// it.
void GameManager::SetDailyRewardNoti() {
    const DataManager& data = *DataManager::instance;
    dailyNoti->SetActive(!data.isGetDailyReward || data.dailyTicketCount > 0 ||
                         data.dailySilverCount >= BaseData::Get("Daily_SilverAxe_Goal") ||
                         data.dailyGoldCount >= BaseData::Get("Daily_GoldAxe_Goal"));
}

void GameManager::SetProfileNoti() {
    profileNoti->SetActive(!DataManager::instance->isGetProfileReward);
}

void GameManager::SetGrowPurchaseNoti() {
    const DataManager& data = *DataManager::instance;
    growPurchaseNoti->SetActive(
        std::ranges::any_of(GrowPurchaseData::All(), [&](const GrowPurchaseData& row) {
            // Day is both the key into growOpen and the stage that must have been reached. A row
            // without an entry lights nothing; one with an entry needs at least one flag that is
            // still false.
            const auto taken = data.growOpen.find(row.Day);
            return row.Day <= data.ach_bestStageNum && taken != data.growOpen.end() &&
                   std::ranges::count(taken->second, false) > 0;
        }));
}

void GameManager::SetHurdleNoti() {
    hurdleNoti->SetActive(!DataManager::instance->isGetHurdleDailyReward);
}

}  // namespace tavern
