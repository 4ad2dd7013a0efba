#include "flow/game_manager.h"
#include "flow/layouts.h"

namespace tavern {

// PENDING
void BuildRebirth(GameManager&) {}

}  // namespace tavern
