/*
 * Runs the rows of the shop tab: upgrades with levels, and packs of hotteok. Touching a row
 * charges nothing here; it opens ShopConfirm with the name, picture and price, and a pack adds its
 * amount. An upgrade first leaves itself in the hub's shopUpgrade, and LvUp later stores the new
 * level, redraws the row and passes the gain to effects already running.
 */
#include "services/shop_rows.h"

#include <array>
#include <optional>

#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "flow/skills.h"
#include "production/skill_button.h"
#include "services/shop_confirm.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"
#include "widgets/tens_gauge.h"

namespace tavern {
namespace {

// The position is the skill's index, so S008 is skill 0 and S011 is skill 3. Reordering the names
// would tie rows to the wrong timers.
constexpr std::array<std::string_view, kSkillCount> kSkillRows = {"S008", "S009", "S010", "S011"};

// The index of the skill that a row strengthens.
std::optional<int> SkillOf(const ShopData& data) {
    const auto found = std::ranges::find(kSkillRows, data.name);
    if (found == kSkillRows.end()) return std::nullopt;
    return static_cast<int>(found - kSkillRows.begin());
}

}  // namespace

void ShopRow::CallInfo() const {
    EndPopupHandler::instance->dataName = data.name;
    EndPopupHandler::instance->OpenPopup("RebirthInfo");
}

int ShopUpgrade::Level() const {
    return DataManager::instance->Lv(DataType::shop, data.name);
}

// The price grows by a fixed step: with a base of 100 and an increase of 50, level 3 costs 250 for
// the next level.
int ShopUpgrade::Price() const {
    return data.UpgradeBase + Level() * data.UpgradeIncrease;
}

std::string ShopUpgrade::EffectAt(int level) const {
    const int value = data.BaseValue + level * data.Value;
    // These two values are durations and are shown as time; the other rows show a percentage.
    if (data.name == "S007" || data.name == "S008") return GoldStringChanger::GetTimeString(value);
    const double doubling = IsBoosterUpgrade(data.name) ? DataManager::BoosterLvCalc(level) : 1;
    return InReadingOrder({FormatF(doubling * value, 0), "%"});
}

void ShopUpgrade::Renewal() const {
    const int level = Level();
    row.ShowLevel(level);
    row.ShowEffect(EffectAt(level), EffectAt(level + 1));
    row.btn->amount->SetText(FormatN0(Price()));
    if (level >= data.MaxLv) row.ShowMax();
    if (baseGauge) baseGauge->Show(level);
}

void ShopUpgrade::OnTouch() {
    GameManager& hub = *GameManager::instance;
    // A full level or a skill that is not open yet is refused before the confirmation. LvUp checks
    // neither again.
    if (Level() >= data.MaxLv) return hub.Noti(Tr("Noti_FullLv"));
    const std::optional<int> skill = SkillOf(data);
    if (skill && DataManager::instance->ach_bestStageNum < SkillOpenStage(*skill))
        return hub.Noti(Tr("Noti_SkillNotOpen", SkillOpenStage(*skill)));
    hub.shopUpgrade = this;
    ShopConfirm::Open(data.name, row.thmBase->sprite, Price());
}

void ShopUpgrade::LvUp() {
    // The level is stored first because Renewal reads it back.
    DataManager::instance->Lv(DataType::shop, data.name, Level() + 1);
    Renewal();
    row.LvUpEffect();
    ApplyLevel();
}

// A booster or a skill that is running gains at once. The other effects read their level when they are used.
void ShopUpgrade::ApplyLevel() const {
    DataManager& state = *DataManager::instance;
    if (data.name == "S002") {
        state.SetAdGoldBonus();
        state.RenewIncomes();
    } else if (data.name == "S003") {
        state.SetAdAtkBonus();
        state.RenewAttacks();
    }
    if (IsBoosterUpgrade(data.name)) DataManager::SetHunterStateChangeEvent();

    const std::optional<int> skill = SkillOf(data);
    if (!skill || state.SkillOnTimer(*skill) <= 0) return;
    if (*skill == 0) {
        // Skill 0 gains time, so one level's Value goes straight onto the running timer: 12 left
        // and a Value of 5 make 17.
        state.skillonTimer1 += data.Value;
    } else {
        SwitchSkill(*skill, true);
    }
}

void ShopGetGold::OnEnable() {
    const DataManager& state = *DataManager::instance;
    // Without income the pack is worth Value itself, as if the income were 1. With an income of 50
    // and a Value of 600 it is worth 30,000.
    goldAmount = state.incGold == BigAmount() ? BigAmount(data.Value) : state.incGold * data.Value;
    amountText->SetText(GoldStringChanger::GetGoldString(goldAmount));
    goldIcon->sprite = state.currentGold();
}

void ShopGetGold::OnTouch() const {
    ShopConfirm::Open(data.name, thmBase->sprite, data.UpgradeBase, goldAmount);
}

}  // namespace tavern
