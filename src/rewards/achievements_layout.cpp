#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "production/object_list_popup.h"
#include "rewards/achievement_noti.h"
#include "rewards/get_reward_popup.h"

namespace tavern {

// PENDING
void BuildAchievements(GameManager& hub) {
    Node& pending = hub.screen.root->AddChild("Pending").Hidden();
    hub.objectListPopup = &pending.Add<ObjectListPopup>();
    hub.getRewardPopup = &pending.Add<GetRewardPopup>();
    hub.achieve = &pending.Add<AchievementNoti>();
}

}  // namespace tavern
