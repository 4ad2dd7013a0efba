/*
 * Fills the upgrade tab's list from the manager's names, cheapest first, when the tab is enabled
 * and at each change while it stays so.
 */
#include "production/upgrade_handler.h"

#include <algorithm>

#include "engine/ui/recycling_list.h"
#include "production/upgrade_manager.h"
#include "state/state_types.h"
#include "tables/economy_tables.h"

namespace tavern {

void UpgradeHandler::OnEnable() {
    const auto renew = [this] { Renewal(UpgradeManager::instance->upgradeOnList); };
    UpgradeManager::instance->listChanged.Subscribe(WhileEnabled(), renew);
    scroll->SetOffset(0);
    renew();
}

void UpgradeHandler::Renewal(std::span<const std::string> upgradeList) {
    listSort.clear();
    for (const std::string& name : upgradeList) listSort.push_back(UpgradeData::GetEntity(name));
    // The sort is stable, so rows of equal cost keep the order they came in.
    std::ranges::stable_sort(listSort, {}, &UpgradeData::Cost);
    // The buy-all row left on its own counts as an empty list.
    if (listSort.size() == 1 && listSort[0]->name == kBuyAllUpgrade) listSort.clear();

    scroll->SetCount(listSort.size());
    guideText->SetActive(listSort.empty());
}

}  // namespace tavern
