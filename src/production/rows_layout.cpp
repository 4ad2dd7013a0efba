#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "production/product2.h"
#include "production/simple_change_btn.h"

namespace tavern {

// PENDING
void BuildRows(GameManager& hub) {
    Node& pending = hub.screen.root->AddChild("Pending").Hidden();
    hub.product = &pending.Add<Product2>();
    hub.productSimple = &pending.Add<Product2>();
    hub.buildSimple = &pending.Add<SimpleChangeBtn>();
    hub.guardianSimple = &pending.Add<SimpleChangeBtn>();
}

}  // namespace tavern
