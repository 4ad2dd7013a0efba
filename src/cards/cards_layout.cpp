#include "cards/gatcha_btn.h"
#include "cards/increase_num.h"
#include "flow/game_manager.h"
#include "flow/layouts.h"

namespace tavern {

// PENDING
void BuildCards(GameManager& hub) {
    Node& pending = hub.screen.root->AddChild("Pending").Hidden();
    hub.gatchaBtnB = &pending.Add<GatchaBtn>();
    hub.gatchaBtnG = &pending.Add<GatchaBtn>();
    hub.increaseNum = &pending.Add<IncreaseNum>();
    hub.gatchaHand = &pending;
}

}  // namespace tavern
