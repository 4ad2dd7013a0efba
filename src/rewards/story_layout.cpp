#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "rewards/dialog_handler.h"
#include "rewards/dialog_replay_popup.h"

namespace tavern {

// PENDING
void BuildStory(GameManager& hub) {
    Node& pending = hub.screen.root->AddChild("Pending").Hidden();
    pending.Add<DialogHandler>();
    hub.dialogReplayPopup = &pending.Add<DialogReplayPopup>();
}

}  // namespace tavern
