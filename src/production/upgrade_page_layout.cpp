#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "production/tavern_scenery.h"
#include "production/upgrade_manager.h"
#include "production/upgrade_particle.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

UpgradeParticle& AddPurchaseParticle(Node& layer) {
    Node& node = layer.AddChild("PurchaseParticle").Sized({90, 30});
    widgets::Sparkles(node, 18, 120);
    return node.Add<UpgradeParticle>();
}

// Twinkles for as long as the revealed button takes to pop in.
UpgradeParticle& AddRevealParticle(Node& layer) {
    Node& node = layer.AddChild("RevealParticle").Sized({40, 40});
    ParticleSettings& settings = widgets::Sparkles(node, 8, 80).settings;
    settings.rate = 30;
    settings.duration = 1.1f;
    return node.Add<UpgradeParticle>();
}

}  // namespace

void BuildUpgradePage(GameManager& hub) {
    auto& manager = hub.screen.root->AddChild("UpgradeManager").Add<UpgradeManager>();
    manager.scenery = &BuildScenery(hub.screen);
    manager.particle = &AddRevealParticle(*hub.screen.effects);
    manager.particle1 = &AddRevealParticle(*hub.screen.effects);
    hub.upgradeParticle = &AddPurchaseParticle(*hub.screen.effects);
}

}  // namespace tavern
