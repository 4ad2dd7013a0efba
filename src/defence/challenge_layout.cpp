#include "defence/hurdle_ingame_ui.h"
#include "flow/game_manager.h"
#include "flow/layouts.h"

namespace tavern {

// PENDING
void BuildChallenge(GameManager& hub) {
    Node& pending = hub.screen.root->AddChild("Pending").Hidden();
    hub.hurdleIngameUI = &pending.Add<HurdleIngameUI>();
}

}  // namespace tavern
