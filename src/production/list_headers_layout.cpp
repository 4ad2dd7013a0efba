#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "production/build_state.h"

namespace tavern {

// PENDING
void BuildListHeaders(GameManager& hub) {
    Node& pending = hub.screen.root->AddChild("Pending").Hidden();
    hub.buildState = &pending.Add<BuildState>();
}

}  // namespace tavern
