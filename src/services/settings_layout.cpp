#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "services/power_saveing_mode.h"
#include "services/profile_page.h"

namespace tavern {

// PENDING
void BuildSettings(GameManager& hub) {
    Node& pending = hub.screen.root->AddChild("Pending").Hidden();
    hub.savingMode = &pending.Add<PowerSaveingMode>();
    hub.profilePage = &pending.Add<ProfilePage>();
}

}  // namespace tavern
