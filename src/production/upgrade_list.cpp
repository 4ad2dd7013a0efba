/*
 * Runs one row of the upgrade shop: weighs its price against the wallet and takes the payment.
 * SetData binds the row, and GaugeCheck restarts a poll that refreshes button, gauge and mark. A
 * tap on a single upgrade goes to CheckDialog, and the gold is taken when `upgradeDoneEvent`
 * brings the name back to UpgradeDone. The buy-all row skips that detour and pays at once for the
 * names its last refresh chose.
 */
#include "production/upgrade_list.h"

#include "flow/game_manager.h"
#include "production/upgrade_handler.h"
#include "production/upgrade_info.h"
#include "production/upgrade_manager.h"
#include "production/upgrade_particle.h"
#include "rewards/achieve_manager.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "state/upgrade_rules.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

constexpr double kPollSeconds = 0.08;
constexpr double kLargestPlainValue = 1e6;

std::string Description(const UpgradeData& row) {
    const std::string value = row.E_Value < kLargestPlainValue
                                  ? ToText(row.E_Value)
                                  : GoldStringChanger::GetGoldString(row.E_Value);
    return Tr(row.name + "_C", "<color=#fff59dFF>" + value + "</color>");
}

void Celebrate(const Node& button) {
    widgets::PlayUi("Upgrade");
    GameManager::instance->upgradeParticle->PlayParticle(button);
}

}  // namespace

void UpgradeList::OnEnable() {
    const auto showSkin = [this] { upgradeBtn->icon->sprite = DataManager::instance->currentGold(); };
    DataManager::goldChangeEvent.Subscribe(WhileEnabled(), showSkin);
    DataManager::GaugeCheckEvent.Subscribe(WhileEnabled(), [this] { GaugeCheck(); });
    DataManager::upgradeDoneEvent.Subscribe(WhileEnabled(),
                                            [this](const std::string& name) { UpgradeDone(name); });
    // Gold or its picture may have changed while the row was disabled and not subscribed, so both
    // are brought up to date by hand.
    showSkin();
    GaugeCheck();
}

void UpgradeList::SetData(const UpgradeData& row) {
    node().name = row.name;
    // A cell may be given the row that it shows already; then the texts stay and just the wallet
    // is checked. `_data` is replaced before the block runs, since IsBuyAll reads it there.
    if (std::exchange(_data, &row) != &row) {
        icon.Show(row);
        titleText->SetText(Tr(row.name));
        contextText->SetText(Description(row));
        flaverText->SetText(Tr(row.name + "_F"));
        upgradeBtn->availableTone = IsBuyAll() ? widgets::Tone::selected : widgets::Tone::buy;
        SetPrice(row.Cost);
    }
    GaugeCheck();
}

bool UpgradeList::IsBuyAll() const {
    return _data->name == kBuyAllUpgrade;
}

bool UpgradeList::CanPay() const {
    return DataManager::instance->nowGold() >= _upgrade;
}

void UpgradeList::SetPrice(double price) {
    _upgrade = price;
    upgradeBtn->amount->SetText(GoldStringChanger::GetGoldString(price));
}

// The cheapest upgrades that the wallet covers together, or else the one to save up for.
void UpgradeList::SetAllUpgradeData() {
    _allUpgradeName.clear();
    double sum = 0;
    for (const UpgradeData* row : _page.listSort) {
        if (row->name == kBuyAllUpgrade) continue;
        // The first row is taken even when it is too dear, which gives the gauge a goal. The walk
        // stops at the first later row that does not fit, so it relies on `listSort` running from
        // cheap to dear. With costs 100, 150 and 400 and 300 gold, it takes two rows for 250; with
        // 60 gold, it takes the first alone for 100.
        if (!_allUpgradeName.empty() && DataManager::instance->nowGold() < sum + row->Cost) break;
        sum += row->Cost;
        _allUpgradeName.push_back(row->name);
    }
    // This runs at each poll, so the price text is made anew just when the sum has changed.
    if (sum != _upgrade) SetPrice(sum);
}

void UpgradeList::GaugeCheck() {
    if (_data) RestartRoutine(_walletPoll, UpgradeGauge());
}

// Spending is announced, but income has to be looked for. The buy-all offer goes on growing with it.
Routine UpgradeList::UpgradeGauge() {
    // The wallet is shown before the first wait. A plain row's loop ends once the price is
    // covered, and GaugeCheck has to start it again if the gold drops; the buy-all row's loop has
    // no such end.
    for (ShowWallet(); IsBuyAll() || !CanPay(); ShowWallet()) co_await Seconds(kPollSeconds);
}

void UpgradeList::ShowWallet() {
    // Has to come first, as CanPay compares the wallet with the price that this sets.
    if (IsBuyAll()) SetAllUpgradeData();
    const bool canPay = CanPay();
    upgradeBtn->SetAvailable(canPay);
    upgradeGauge->node().SetActive(!canPay);
    // Reached when the wallet is below the price, so the share stays under 1: 30 gold of 120 gives
    // 0.25.
    if (!canPay)
        upgradeGauge->SetValue(static_cast<float>(DataManager::instance->nowGold().ToDouble() / _upgrade));
    Mark(canPay && !IsBuyAll());
}

// Reports changes alone, so repeated polls do not count the row again. OnDisable may call this
// before SetData has run; `_isMarked` is still false then, and the early return keeps the null
// `_data` from being read.
void UpgradeList::Mark(bool isAffordable) {
    // The game state may be gone already when the scene is torn down.
    if (std::exchange(_isMarked, isAffordable) == isAffordable || !DataManager::instance) return;
    DataManager::instance->NotiCheck(DataType::treasure, isAffordable, _data->name);
}

// The price is paid in UpgradeDone: at once, or when the upgrade's story scene closes.
void UpgradeList::OnTouch() {
    if (!CanPay()) return GameManager::instance->Refuse("noti_NoHotteok");
    if (IsBuyAll()) return OnTouchAllUpgrade();

    // No real price is this low: it would be the mantissa of one that lost its exponent.
    if (_upgrade > 1 && _upgrade < 10) SDKManager::instance->LogEvent("ValueError");
    Celebrate(upgradeBtn->node());
    const std::string& name = _data->name;
    GameManager::instance->CheckDialog(name, 0, nullptr, nullptr, name);
}

void UpgradeList::UpgradeDone(const std::string& name) {
    // The event reaches each enabled row, so the name picks the one that pays. Wallet and
    // ownership are tested again because both may have changed since the tap.
    if (!_data || _data->name != name || !CanPay() || DataManager::instance->IsUpgradeOpen(name)) return;
    const DataManager::SaveTogether together;
    Pay({&name, 1});
    if (name == kFlyingGiftUpgrade) GameManager::instance->NewSpawnRewardObj();
    UpgradeManager::instance->CheckUpgrade(name);
    DataManager::instance->SetNoti(BadgeGroup::hotteok);
}

void UpgradeList::OnTouchAllUpgrade() {
    // A copy, since paying makes this row choose anew.
    const std::vector<std::string> names = _allUpgradeName;
    const DataManager::SaveTogether together;
    Celebrate(upgradeBtn->node());
    Pay(names);
    UpgradeManager::instance->CheckUpgrade(names);
    DataManager::instance->SetNoti(BadgeGroup::hotteok);
}

// Takes the button's price once, however many names there are, so `_upgrade` must still be the
// price of exactly these names.
void UpgradeList::Pay(std::span<const std::string> names) {
    DataManager& data = *DataManager::instance;
    data.SetNowGold(data.nowGold() - _upgrade);
    for (const std::string& name : names) {
        if (!CountsForGrade(name)) continue;
        AchieveManager::isAllUpgrade = IsBuyAll();
        // Reports the new total, not the step: from 7, two counted names report 8 and then 9.
        // `isAllUpgrade` is set before the call and cleared after the loop, so it holds during
        // these reports.
        AchieveManager::AchieveAdd(Achieve::upgradeCount, static_cast<double>(++data.temp_upgradeCount));
    }
    AchieveManager::isAllUpgrade = false;
    DataManager::UpgradeEventStart();
    data.SaveDelayed();
}

void UpgradeList::OnDetail() {
    UpgradeInfoPopup::Open(*_data);
}

}  // namespace tavern
