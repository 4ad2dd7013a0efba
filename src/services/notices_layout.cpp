#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "services/save_popup.h"

namespace tavern {

// PENDING
void BuildNotices(GameManager& hub) {
    Node& pending = hub.screen.root->AddChild("Pending").Hidden();
    hub.saveErrorPopup = &pending.Add<SavePopup>();
}

}  // namespace tavern
