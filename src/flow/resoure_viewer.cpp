/*
 * Keeps the top bar in step with the saved data and runs the toggle of the lower panel. Start
 * subscribes to the data manager's events, after which jade and booster changes redraw themselves,
 * while the lotus count is pushed in by callers. A rebirth needs BeginRebirthCountUp once, then
 * one AddRebirthRenewal for each arriving lotus. The buttons open their pages through the popup
 * hosts.
 */
#include "flow/resoure_viewer.h"

#include "flow/game_manager.h"
#include "flow/gold_viewer.h"
#include "flow/popup_host.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"

namespace tavern {
namespace {

constexpr const char* kJadeUpgrade = "U_A0005";
// From this factor on, the number alone fills the button.
constexpr float kWideFactor = 10;
constexpr Color kExpendedColor = Color::Bytes(242, 191, 92);

// A running booster shows its remaining time and no glow. At zero or below it glows and shows the
// factor on offer: a factor of 2 comes with the label, while 10 or more drops the label.
void ShowBooster(const ResoureViewer::Booster& booster, int timer, float factor, const char* label) {
    booster.glow->SetActive(timer <= 0);
    if (timer > 0) {
        booster.text->SetText(GoldStringChanger::GetTimeString(timer));
    } else if (factor < kWideFactor) {
        booster.text->SetText(InReadingOrder({Tr(label), " ", "X", FormatShortest(factor)}));
    } else {
        booster.text->SetText(InReadingOrder({" ", "X", " ", FormatShortest(factor)}));
    }
}

}  // namespace

void ResoureViewer::Start() {
    DataManager::cashRenewalEvent.Subscribe(*this, [this] { CashRenewal(); });
    DataManager::hunterStateChangeEvent.Subscribe(*this, [this] { BoosterRenewal(); });
    // The bumps move the icon's parent, so the whole counter jumps. They are built here because
    // CashAnim and RebirthAnim merely restart them.
    _cashMove = CounterBump(*cashIcon->parent(), 6);
    _rebirthAnim = CounterBump(*rebirthIcon->parent(), 6);
    // Drawn once by hand, since the event brings only later changes.
    BoosterRenewal();
    offlinePopup->SetActive(DataManager::instance->isOfflineMode);
}

void ResoureViewer::CashRenewal() {
    const DataManager& data = *DataManager::instance;
    // Nothing here hides the counter again, so spending the last jade leaves it showing 0.
    if (data.nowCash > 0 || data.IsUpgradeOpen(kJadeUpgrade)) cashObj->SetActive(true);
    cash->SetText(std::to_string(data.nowCash));
}

void ResoureViewer::RebirthRenewal(double value) {
    rebirth->SetText(GoldStringChanger::GetGoldString(value));
}

void ResoureViewer::BeginRebirthCountUp(double before, double gained) {
    _addRebirthCount = kRebirthSteps;
    _beforeRebirthPoint = before;
    _addRebirthPoint = gained;
}

void ResoureViewer::AddRebirthRenewal() {
    // The count goes down before it is used, so the first call is step 1. From 100 with 30 gained,
    // the calls show 102, 104 and so on. The fifteenth shows the stored total itself, which also
    // removes any rounding error. A call without a count-up in progress gives a step past 15 and
    // shows the stored total too.
    const int stepsDone = kRebirthSteps - --_addRebirthCount;
    RebirthRenewal(stepsDone >= kRebirthSteps
                       ? DataManager::instance->nowRebirthPoint
                       : _beforeRebirthPoint + _addRebirthPoint / kRebirthSteps * stepsDone);
}

void ResoureViewer::BoosterRenewal() {
    DataManager& data = *DataManager::instance;
    ShowBooster(boosters[0], data.adGoldTimer, data.GetAdGoldBonus(), "AD_Btn0");
    ShowBooster(boosters[1], data.adAtkTimer, data.GetAdAtkBonus(), "AD_Btn1");
}

void ResoureViewer::OnTouch(int index) {
    // The page takes no arguments, so the index has to be in place before it is shown.
    SubPageHandler::instance->popupIndex = index;
    SubPageHandler::instance->OpenPopup("AdBooster");
}

void ResoureViewer::CallOfflinePopup() {
    PopupHandler::instance->OpenPopup("OfflineMode");
}

void ResoureViewer::SetExpend() {
    // Flipped first: everything below reads the new mode.
    _isExpendMode = !_isExpendMode;
    MainScreen& screen = GameManager::instance->screen;
    screen.battle->visible = !_isExpendMode;
    expendImage->color = _isExpendMode ? kExpendedColor : theme::kBar;

    const auto springy = [](Tween tween) { return tween.SetEase(Ease::outBack, 0.6f); };
    const auto raise = [&screen](float share) { screen.RaisePanel(share); };
    // A quick second tap would otherwise leave two sequences pulling the panel in opposite
    // directions.
    _expend.Kill();
    // The last part drives the panel's share from 0 to 1 when expanding and from 1 to 0 when
    // collapsing. The outBack ease overshoots, so RaisePanel briefly gets values slightly outside
    // that range.
    _expend = tween::Sequence(*this)
                  .Join(_isExpendMode ? tween::Fade(*cover, 0.6f, 0.3).SetEase(Ease::outCubic)
                                      : springy(tween::Fade(*cover, 0, 0.35)))
                  .Join(springy(tween::Rotate(*expendBtn, _isExpendMode ? 90 : -90, 0.35)))
                  .Join(springy(tween::Value(*this, !_isExpendMode, _isExpendMode, 0.35, raise)));
}

}  // namespace tavern
