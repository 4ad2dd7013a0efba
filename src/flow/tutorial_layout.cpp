#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "flow/tuto_finger.h"
#include "flow/tuto_guide.h"

namespace tavern {

// PENDING
void BuildTutorial(GameManager& hub) {
    Node& pending = hub.screen.root->AddChild("Pending").Hidden();
    hub.tutoFinger = &pending.Add<TutoFinger>();
    hub.tutoGuide = &pending.Add<TutoGuide>();
}

}  // namespace tavern
