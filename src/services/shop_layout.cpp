#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "services/no_cash_popup.h"
#include "services/shop_confirm.h"

namespace tavern {

// PENDING
void BuildShop(GameManager& hub) {
    BuildShopConfirm(*hub.screen.endPopups);
    Node& pending = hub.screen.root->AddChild("Pending").Hidden();
    hub.noCashPopup = &pending.Add<NoCashPopup>();
}

}  // namespace tavern
