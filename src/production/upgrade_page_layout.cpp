#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "production/upgrade_manager.h"
#include "production/upgrade_particle.h"

namespace tavern {

// PENDING
void BuildUpgradePage(GameManager& hub) {
    Node& pending = hub.screen.root->AddChild("Pending").Hidden();
    pending.Add<UpgradeManager>();
    hub.upgradeParticle = &pending.Add<UpgradeParticle>();
}

}  // namespace tavern
