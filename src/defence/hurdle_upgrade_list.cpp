/*
 * Runs one upgrade row of the challenge: shows its level and effect, prices the next level and
 * starts the purchase. Rows that cost hotteok are paid in OnUpgrade and go straight on to
 * UpgradeDone, while the jade row hands its price to GameManager and opens a confirmation popup.
 * SetUpgradeData stores the price that ShowAffordable and OnUpgrade compare with, so it must run
 * again after a level changes. Range works from the table alone and needs no row.
 */
#include "defence/hurdle_upgrade_list.h"

#include <fmt/format.h>

#include <array>

#include "defence/enemy_generator.h"
#include "defence/hurdle_main.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "state/calculator.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

constexpr double kPriceGrowth = 1.15;
// How often a level applies that growth, in tenths, for the rows that cost hotteok.
constexpr std::array kPriceTenthsPerLevel{56, 140, 222};
// The cut of the guests' attack is shown as an amount: their growth over this many stages more.
constexpr int kAttackCutShownFrom = 314;

std::string Amount(const BigAmount& amount) {
    return GoldStringChanger::GetGoldString(amount);
}

BigAmount Growth(int stages) {
    return Calculator::Pow(EnemyGenerator::instance->enemyHpIncrease, stages);
}

std::string AttackCutText(int level) {
    // Without this case level 0 would show the growth over 314 stages instead of no cut.
    if (level == 0) return "0";
    return Amount(Growth(Calculator::kAttackCutStagesPerLevel * level + kAttackCutShownFrom));
}

std::string SecondsText(double seconds) {
    return InReadingOrder({fmt::format("{:g}", seconds), Tr("Second")});
}

// The limit passed in already contains the extra seconds, so they are taken off and shown apart:
// with an extra of 10, a limit of 70 reads as 60 + 10.
std::string TimeLimitText(float limit) {
    constexpr float kExtra = Calculator::kExtraChallengeSeconds;
    return InReadingOrder({SecondsText(limit - kExtra), " + ", SecondsText(kExtra)});
}

}  // namespace

// Padding to three digits turns index 1 into H001. The table row is looked up through `listName`,
// which therefore has to stay declared before `_data`, and it must exist because the result is
// dereferenced at once.
HurdleUpgradeList::HurdleUpgradeList(int index)
    : listName(fmt::format("H{:03}", index)), _index(index), _data(*HurdleData::GetEntity(listName)) {}

void HurdleUpgradeList::OnEnable() {
    if (IsGold()) row.btn->icon->sprite = DataManager::instance->currentGold();
    SetEffectData();
    SetUpgradeData();
}

int HurdleUpgradeList::Level() const {
    return DataManager::instance->Lv(DataType::huddle, listName);
}

bool HurdleUpgradeList::IsMax() const {
    return Level() >= _data.MaxLv;
}

void HurdleUpgradeList::SetEffectData() const {
    const DataManager& data = *DataManager::instance;
    row.ShowLevel(Level());
    // Three rows show values that DataManager holds for now and for after the upgrade; the attack
    // cut is worked out from the level itself.
    switch (_index) {
        case life: return row.ShowEffect(Amount(data.hLifeLimit), Amount(data.hLifeLimitAfter));
        case recovery: return row.ShowEffect(Amount(data.hLifeRecovery), Amount(data.hLifeRecoveryAfter));
        case attackCut: return row.ShowEffect(AttackCutText(Level()), AttackCutText(Level() + 1));
        default: return row.ShowEffect(TimeLimitText(data.hTimeLimit), TimeLimitText(data.hTimeLimitAfter));
    }
}

void HurdleUpgradeList::SetUpgradeData() {
    // The stored price is left as it was at the last level, so ShowAffordable and OnUpgrade both
    // test IsMax before they use it.
    if (IsMax()) return row.ShowMax();
    if (IsGold()) {
        // The whole-number division drops the tenths: row 0 at level 3 gives 56 * 3 / 10 = 16
        // steps, a price of the base times 1.15 to the 16th power.
        const int steps = kPriceTenthsPerLevel[_index] * Level() / 10;
        _upgradeAmount = Calculator::Pow(kPriceGrowth, steps) * _data.UpgradeBase;
    } else {
        // Jade prices rise by a fixed step: a base of 100 and an increase of 50 cost 200 at level
        // 2.
        _upgradeCash = static_cast<int>(_data.UpgradeBase) + _data.UpgradeIncrease * Level();
    }
    row.btn->amount->SetText(Amount(IsGold() ? _upgradeAmount : BigAmount(_upgradeCash)));
    ShowAffordable();
}

void HurdleUpgradeList::ShowAffordable() const {
    // Only hotteok is compared. The jade row stays available until its last level, whatever the
    // player holds.
    row.btn->SetAvailable(!IsMax() && (!IsGold() || DataManager::instance->nowGold() >= _upgradeAmount));
}

void HurdleUpgradeList::OnUpgrade() {
    if (IsMax()) return GameManager::instance->Refuse("Noti_FullLv");
    if (IsGold()) {
        DataManager& data = *DataManager::instance;
        // The button shows the balance as it was at the last refresh, so it is compared again
        // before anything is taken.
        if (data.nowGold() < _upgradeAmount) return GameManager::instance->Refuse("noti_NoHotteok");
        data.SetNowGold(data.nowGold() - _upgradeAmount);
        return UpgradeDone();
    }
    GameManager& hub = *GameManager::instance;
    // Nothing is paid on this path. The shared popup fields, with this row among them, are filled
    // before the popup opens, and the level rises only through UpgradeDone.
    hub.popupName = listName;
    hub.popupIcon = row.thmBase->sprite;
    hub.popupCost = _upgradeCash;
    hub.popupAmount = 0;
    hub.hurdleUpgradeList = this;
    EndPopupHandler::instance->OpenPopup("ShopConfirm");
}

void HurdleUpgradeList::UpgradeDone() {
    // The level is stored first because the texts, the price and the IsMax test below all read it
    // back.
    DataManager::instance->Lv(DataType::huddle, listName, Level() + 1);
    HurdleMain::OnDataChangeEvent(_index);
    SetEffectData();
    SetUpgradeData();
    row.LvUpEffect();
}

void HurdleUpgradeList::OnInfo() const {
    // HurdleInfo reads the name as it is enabled, so it must be in place before the popup opens.
    EndPopupHandler::instance->dataName = listName;
    EndPopupHandler::instance->OpenPopup("HurdleInfo");
}

std::pair<std::string, std::string> HurdleUpgradeList::Range(const HurdleData& data) {
    const auto grown = [&data](int stagesPerLevel) {
        return std::pair(Amount(data.ValueBase),
                         Amount(Growth(stagesPerLevel * data.MaxLv) * data.ValueBase));
    };
    if (data.name == "H000") return grown(Calculator::kLifeStagesPerLevel);
    if (data.name == "H001") return grown(Calculator::kRecoveryStagesPerLevel);
    if (data.name == "H002") return {AttackCutText(0), AttackCutText(data.MaxLv)};
    // The increase counts in hundredths of a second: a base of 30, an increase of 50 and 20 levels
    // end at 30 + 50 * 20 / 100 = 40 seconds.
    return {SecondsText(data.ValueBase),
            SecondsText(data.ValueBase + data.ValueIncrease * data.MaxLv / 100.0)};
}

}  // namespace tavern
