#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/node.h"
#include "tables/upgrade_kinds.h"

namespace tavern {

class OpeningBanner;
class TavernScenery;
class UpgradeParticle;
struct UpgradeData;

// The catalogue of one-time upgrades: which are on sale, and what each does once it is owned.
class UpgradeManager : public Singleton<UpgradeManager> {
public:
    // Applies every owned upgrade and lists those on sale. Once a scene, before incomes are computed.
    void SetUpgrade();
    // Lists the upgrades whose threshold the counter has reached.
    void CheckUpgrade(Upgrade index, int count, bool isFirst = false);
    // Open upgrades that have been paid for. One that is open already is left alone.
    void CheckUpgrade(const std::string& name);
    void CheckUpgrade(std::span<const std::string> dataNames);

    // The pop-in of a button that has just been revealed.
    void PlayAnim(Node& t, bool isParticlePlay);
    // The banner that greets the staff tab when it opens.
    void AnnounceStaffTab();

    // On sale now, in the order in which they qualified.
    std::vector<std::string> upgradeOnList;
    Event<> listChanged;
    // The compact lists were opened during play; the list headers pop their switch in.
    bool isSimpleMenuOpenAnimStart = false;

    TavernScenery* scenery = nullptr;
    // Two, since some upgrades reveal two buttons at once.
    UpgradeParticle* particle = nullptr;
    UpgradeParticle* particle1 = nullptr;

private:
    void Open(const UpgradeData& row);

    // upgrade_effects.cpp
    void SetUpgradeEffect(const UpgradeData& row);
    void SetFeature(const UpgradeData& row, bool isOpen);
    void ShowFeature(const UpgradeData& row);
    void PlayAnim1(Node& t);

    std::map<Upgrade, std::vector<const UpgradeData*>> _byTrigger;
    // Effects animate only once the start pass is over.
    bool _isSet = false;
    OpeningBanner* _staffOpening = nullptr;
};

}  // namespace tavern
