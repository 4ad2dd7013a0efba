#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "services/no_cash_popup.h"

namespace tavern {

// PENDING
void BuildShop(GameManager& hub) {
    Node& pending = hub.screen.root->AddChild("Pending").Hidden();
    hub.noCashPopup = &pending.Add<NoCashPopup>();
}

}  // namespace tavern
