#pragma once

#include "engine/node.h"
#include "tables/upgrade_kinds.h"

namespace tavern {

// PENDING
class UpgradeManager : public Singleton<UpgradeManager> {
public:
    void SetUpgrade() {}
    void CheckUpgrade(Upgrade, int /*count*/, bool /*isFirst*/) {}
    void CheckUpgrade(const std::string& /*name*/) {}
    void PlayAnim(Node&, bool /*isParticlePlay*/) {}
    std::vector<std::string> upgradeOnList;
};

}  // namespace tavern
