/*
 * Builds a save in layers, where later ones override earlier ones: the amount and the seen
 * dialogs, the owned upgrades, those taken away, and last the caller's own keys. The tables are
 * loaded first because the dialogs and the default upgrades come from their rows.
 */
#include "driver/mid_game.h"

#include <nlohmann/json.hpp>

#include "state/state_types.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"
#include "tables/table_store.h"

namespace tavern {
namespace {

std::vector<std::string> AllFeatures() {
    std::vector<std::string> names;
    for (const UpgradeData& row : UpgradeData::All()) {
        const bool isFeature = row.name.starts_with("U_A") && row.Effect < UpgradeE::achBuildEffect;
        if (isFeature && row.name != kBuyAllUpgrade) names.push_back(row.name);
    }
    return names;
}

}  // namespace

std::string MidGameSave(const MidGame& game) {
    TableStore::LoadShipped();

    nlohmann::ordered_json save;
    save["_nowGold_digits"] = game.hotteok.DigitsText();
    save["_nowGold_exponent"] = game.hotteok.Exponent();
    for (const DialogList& scene : DialogList::All()) save["dialogList"].push_back(scene.DialogId);
    for (const std::string& name : game.features.value_or(AllFeatures())) save["upgradeOpen"][name] = true;
    // Written as false, which overrides a true from the line before.
    for (const std::string& name : game.without) save["upgradeOpen"][name] = false;
    // In a merge patch a null removes its key, and an array is replaced whole.
    if (!game.save.empty()) save.merge_patch(nlohmann::ordered_json::parse(game.save));
    return save.dump();
}

}  // namespace tavern
