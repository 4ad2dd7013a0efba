/*
 * Fills the info popup for the rebirth upgrade or shop item named in `dataName`. OnEnable sets
 * what both kinds share, then looks the name up among the rebirth upgrades and, failing that, in
 * the shop. The matching SetData shows the current level and a text with the effect at the first
 * and the highest level.
 */
#include "cards/rebirth_info.h"

#include "cards/rebirth_terms.h"
#include "flow/popup_host.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"
#include "widgets/phrases.h"

namespace tavern {
namespace {

using widgets::ColoredRange;

// A pack has no level, so its icon moves down into that room.
constexpr float kPackIconDrop = 20;

bool IsHotteokPack(std::string_view name) {
    return name == "S000" || name == "S001";
}

std::string RangeText(const TableRow& row, const ColoredRange& range) {
    return Tr(row.name + "_Info", range.first, range.last);
}

ColoredRange TimeRange(int from, int to) {
    return {GoldStringChanger::GetTimeString(from), GoldStringChanger::GetTimeString(to)};
}

std::string ShopText(const ShopData& row) {
    if (IsHotteokPack(row.name)) {
        const BigAmount& income = DataManager::instance->incGold;
        // An income of zero counts as 1, so the pack does not promise nothing.
        const std::string amount = GoldStringChanger::GetGoldString((income > 0 ? income : 1) * row.Value);
        return Tr(row.name + "_Info", Emphasised(amount));
    }
    // Level 1 already includes one step: a base of 10, a step of 5 and 4 levels give 15 to 30.
    const int first = row.BaseValue + row.Value;
    const int last = row.BaseValue + row.MaxLv * row.Value;
    if (row.name == "S008") {
        const int coolTime = BaseData::Get("Skill1CoolTime");
        // Both ranges start from level 0. With a base of 30, a step of 5, 4 levels and a cooldown
        // of 600, it lasts 30 to 50 and cools in 600 to 580.
        const ColoredRange lasts = TimeRange(row.BaseValue, last);
        const ColoredRange cools = TimeRange(coolTime, coolTime - row.MaxLv * row.Value);
        return Tr(row.name + "_Info", lasts.first, lasts.last, cools.first, cools.last);
    }
    if (row.name == "S007") return RangeText(row, TimeRange(first, last));
    const bool isBooster = row.name == "S002" || row.name == "S003";
    return RangeText(row,
                     {ToText(first), ToText(last * (isBooster ? DataManager::BoosterLvCalc(row.MaxLv) : 1))});
}

}  // namespace

void RebirthInfo::OnEnable() {
    const std::string& name = EndPopupHandler::instance->dataName;
    _view.titleText->SetText(Tr(name + "_Name"));
    _view.flaverText->SetText(Tr(name + "_Flavor"));
    _view.iconImage->sprite = "icon/" + name;
    _view.lvText->node().SetActive(!IsHotteokPack(name));
    // Worked out from `_baseY`, not from the current position, so the drop does not add up over
    // repeated openings.
    Icon().position.y = _baseY + (IsHotteokPack(name) ? kPackIconDrop : 0);

    if (const RebirthData* upgrade = RebirthData::GetEntity(name)) {
        SetData(*upgrade);
    } else {
        // The result is used unchecked, so a name that is not a rebirth upgrade must be in the
        // shop table.
        SetData(*ShopData::GetEntity(name));
    }
}

void RebirthInfo::SetData(const RebirthData& row) const {
    _view.ShowLevel(DataManager::instance->Lv(DataType::rebirth, row.name), row.MaxLv);
    _view.contextText->SetText(
        RangeText(row, {RebirthEffectNumber(row, 1), RebirthEffectNumber(row, row.MaxLv)}));
}

void RebirthInfo::SetData(const ShopData& row) const {
    _view.ShowLevel(DataManager::instance->Lv(DataType::shop, row.name), row.MaxLv);
    _view.contextText->SetText(ShopText(row));
}

}  // namespace tavern
