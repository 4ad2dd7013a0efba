#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "rewards/reward_ad_popup.h"

namespace tavern {

// PENDING
void BuildGifts(GameManager& hub) {
    Node& pending = hub.screen.root->AddChild("Pending").Hidden();
    hub.rewardAdPopup = &pending.Add<RewardAdPopup>();
}

}  // namespace tavern
