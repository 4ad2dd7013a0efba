/*
 * Keeps one row's offer, price and gauge in step with its level, the bulk-buy mode and the wallet.
 * Enabling rereads the level, subscribes to the events and ends in SetBtn, which picks a count,
 * has Offer price it and lets GaugeCheck compare that price with the wallet. A purchase pays,
 * stores the level, prices the next offer and then calls the subclass's hooks. Two routines fill
 * the gaps between events: one recounts the offer in Max mode, the other moves the gauge while the
 * price is out of reach.
 */
#include "production/buy_row.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "state/calculator.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"

namespace tavern {
namespace {

constexpr double kMaxRecountSeconds = 0.25;
constexpr double kWalletPollSeconds = 0.1;

// Takes the rest height as an argument because the node may still be in the middle of an earlier
// bump, where its own position would be wrong.
void Bump(Node& text, float restY) {
    tween::Kill(text);
    tween::MoveY(text, restY, 0.5).From(restY - 30).SetEase(Ease::inOutBack, 2);
    tween::ScaleY(text, 1, 0.5).From(1.6f).SetEase(Ease::inOutBack, 2);
}

}  // namespace

// The percentage becomes the factor between the prices of successive levels: 107 gives 1.07.
BuyRow::BuyRow(RowList& owner, DataType type, std::string name, float growthPercent)
    : list(owner), dataName(std::move(name)), _type(type), _buyPercent(growthPercent / 100.0) {}

// Records the rest heights before a bump has moved the texts; the later animations end at them.
void BuyRow::Awake() {
    lvPosY = lvText->node().position.y;
    productPosY = YieldNode().position.y;
}

void BuyRow::OnEnable() {
    // Subscriptions lapse while the row is disabled, so the level is read again here, ahead of the
    // draws below that use it.
    nowLv = DataManager::instance->Lv(_type, dataName);
    auto& yieldEvent =
        _type == DataType::build ? DataManager::upgradeBuildEvent : DataManager::upgradeGuardianEvent;
    yieldEvent.Subscribe(WhileEnabled(), [this](const std::string& name) {
        if (name == kAllRows || name == dataName) ShowYield();
    });
    DataManager::goldChangeEvent.Subscribe(WhileEnabled(), [this] { SetIcon(); });
    DataManager::GaugeCheckEvent.Subscribe(WhileEnabled(), [this] { GaugeCheck(); });
    DataManager::changeBuildBtnEvent.Subscribe(WhileEnabled(),
                                               [this](UpgradeBtnGrade grade) { SetBtn(grade); });

    ShowYield();
    Counter();
    SetIcon();
    // The single-level price must be set before SetBtn, which builds the offer from it.
    SetCurrentUpgradeCost();
    SetBtn(Mode());
}

void BuyRow::OnUpgrade() {
    DataManager& data = *DataManager::instance;
    if (LevelsLeft() <= 0) return GameManager::instance->Refuse("Noti_FullLv");
    if (data.nowGold() < _upgrade) return GameManager::instance->Refuse("noti_NoHotteok");

    // _upgrade and _currentUpgradeLv still describe the accepted offer. SetBtn overwrites both, so
    // the payment and the level gain come before it.
    data.SetNowGold(data.nowGold() - _upgrade);
    nowLv += _currentUpgradeLv;
    data.Lv(_type, dataName, nowLv);
    SetCurrentUpgradeCost();
    SetBtn(Mode());
    OnBought();

    widgets::PlayUi("Upgrade");
    upgradeParticle->Play();
    LvupEffect();
    Counter();
    data.SetAchieveLvupCount();
}

void BuyRow::InfoPopup() {
    SubPageHandler::instance->dataName = dataName;
    SubPageHandler::instance->OpenPopup("Information");
}

// Returns a reference into DataManager, so a write through it changes the mode shared by the rows
// of this type.
UpgradeBtnGrade& BuyRow::Mode() const {
    DataManager& data = *DataManager::instance;
    return _type == DataType::build ? data.buildBtnGrade : data.guardianBtnGrade;
}

int BuyRow::LevelsLeft() const {
    return DataManager::instance->maxUpgradeLV - nowLv;
}

int BuyRow::LevelsIn(UpgradeBtnGrade grade) const {
    switch (grade) {
        case UpgradeBtnGrade::x10: return 10;
        case UpgradeBtnGrade::x100: return 100;
        case UpgradeBtnGrade::Next: return LevelsInNextMode();
        default: return 1;
    }
}

BigAmount BuyRow::Grown(const BigAmount& price, int levels) const {
    return price * Calculator::Pow(_buyPercent, levels);
}

BigAmount BuyRow::PriceOf(int count) const {
    return count == 1 ? _currnetUpgrade : Calculator::GetCostSum(_currnetUpgrade, _buyPercent, count);
}

void BuyRow::SetCurrentUpgradeCost() {
    // Level 0 pays the opening price. The discount is a fraction: 0.2 turns a price of 1000 into
    // 800.
    const BigAmount price = nowLv == 0 ? BigAmount(OpeningPrice()) : NextLevelPrice();
    _currnetUpgrade = price - price * DataManager::instance->rebirthCostSaleMulty;
}

void BuyRow::SetBtn(UpgradeBtnGrade grade) {
    Mode() = grade;
    // A recount left over from Max mode would overwrite the offer of the new mode.
    _maxRecount.Stop();
    if (LevelsLeft() <= 0) return ShowMaxLevel();

    // An unopened row sells one level whatever the mode, so opening is a purchase of its own.
    if (nowLv == 0) {
        Offer(1);
    } else if (grade == UpgradeBtnGrade::Max) {
        _maxRecount = StartRoutine(ChangeMaxBtn());
    } else {
        // Capped at the levels that remain: x100 with 30 left offers 30.
        Offer(std::min(LevelsIn(grade), LevelsLeft()));
    }
    GaugeCheck();
}

void BuyRow::Offer(int count) {
    _currentUpgradeLv = count;
    _upgrade = PriceOf(count);
    upgradeBtn->caption->SetText(Caption(count));
    upgradeBtn->amount->SetText(GoldStringChanger::GetGoldString(_upgrade));
}

// Leaves the button without an offer: the price and the gauge are hidden, and the caption spreads
// over the space.
void BuyRow::ShowMaxLevel() {
    upgradeBtn->caption->SetText(Tr("Btn_MaxLV"));
    upgradeBtn->caption->node().Fill({6, 4, 6, 0});
    upgradeBtn->amount->node().parent()->SetActive(false);
    upgradeBtn->SetAvailable(false);
    upgradeGauge->node().SetActive(false);
    _walletPoll.Stop();
}

// The affordable count rises as hotteok comes in, so it is taken again four times a second. The
// button is repriced only when the count differs from the last one shown.
Routine BuyRow::ChangeMaxBtn() {
    for (int shown = 0;;) {
        const int count = std::min(Calculator::GetCostLv(_currnetUpgrade, _buyPercent), LevelsLeft());
        if (std::exchange(shown, count) != count) Offer(count);
        co_await Seconds(kMaxRecountSeconds);
    }
}

// Spending is announced, but earning is not: a row that cannot be paid for watches the wallet itself.
void BuyRow::GaugeCheck() {
    // A row at its top level has no offer, and a late event must not bring back the gauge that
    // ShowMaxLevel hid.
    if (LevelsLeft() <= 0) return;
    const bool isAffordable = DataManager::instance->nowGold() >= _upgrade;
    OnAffordable(isAffordable);
    upgradeBtn->SetAvailable(isAffordable);
    upgradeGauge->node().SetActive(!isAffordable);
    // The old poll is stopped first, so repeated checks do not leave several running.
    _walletPoll.Stop();
    if (!isAffordable) _walletPoll = StartRoutine(UpgradeGauge());
}

Routine BuyRow::UpgradeGauge() {
    const DataManager& data = *DataManager::instance;
    // The price is read again on each turn, so a changed offer is followed. With 300 in the wallet
    // and a price of 1200 the gauge stands at 0.25; once the price is covered, GaugeCheck enables
    // the button.
    while (data.nowGold() < _upgrade) {
        upgradeGauge->SetValue(static_cast<float>((data.nowGold() / _upgrade).ToDouble()));
        co_await Seconds(kWalletPollSeconds);
    }
    GaugeCheck();
}

std::string BuyRow::Times(int count, std::string_view word) {
    return InReadingOrder({word, word.empty() ? "" : " ", "x", std::to_string(count)});
}

std::string BuyRow::Caption(int count) const {
    return count < 2 ? Tr("Build_Buy") : Times(count, Tr("Btn_BuildUpgrade"));
}

void BuyRow::SetIcon() {
    upgradeBtn->icon->sprite = DataManager::instance->currentGold();
    // The yield of the stand or a facility is hotteok too, so it shares the picture; a staff row
    // keeps its own.
    if (_type == DataType::build) yield.icon->sprite = upgradeBtn->icon->sprite;
}

void BuyRow::Flash(float alpha, double seconds, Ease ease) {
    // Drops a fade still under way, so that two do not drive the cover at once.
    tween::Kill(*cover);
    cover->SetEnabled(true);
    tween::Fade(*cover, 0, seconds).From(alpha).SetEase(ease).OnComplete([this] {
        cover->SetEnabled(false);
    });
}

void BuyRow::LvupEffect() {
    Bump(lvText->node(), lvPosY);
    Bump(YieldNode(), productPosY);
}

}  // namespace tavern
