/*
 * Runs the two steps before a rebirth. RebirthPopup shows the day and the points on offer, or the
 * refusal when it is too early, and opens RebirthAD; that works out the gift, asks for the ad,
 * then closes both and hands the total to the effect. Both recompute their points when
 * rebirthPointRenewalEvent fires, though RebirthPopup subscribes only if a rebirth is possible on
 * opening.
 */
#include "cards/rebirth_popup.h"

#include <cmath>

#include "cards/rebirth_fx.h"
#include "cards/rebirth_state.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "widgets/phrases.h"

namespace tavern {
namespace {

// Divided by, since a product with 0.2 can land a hair above a whole number and be rounded up.
constexpr double kPointsPerGiftPoint = 5;
// A bottom margin of twice this, 22, raises the middle of the caption's box by 11.
constexpr float kCaptionLift = 11;

}  // namespace

void RebirthPopup::OnEnable() {
    const bool isPossible = IsRebirthPossible();
    reward->SetActive(isPossible);
    noReward->SetActive(!isPossible);
    btnRebirth->SetAvailable(isPossible);
    popupNoti->SetActive(baseNoti->activeSelf());
    ShowStartDay();
    if (!isPossible) return;

    DataManager::rebirthPointRenewalEvent.Subscribe(WhileEnabled(), [this] { SetRebirthPoint(); });
    // Each opening counts up from 0. Day 50 steps by 50 / 8 cut to 6: it shows 6, 12 and so on to
    // 36, then 50.
    for (RollingNumber* number : {&_currentDay, &_currentRebirth, &_currentRebirthP}) number->StartAt(0);
    SetRebirthPoint();
}

void RebirthPopup::RebirthStart() {
    widgets::PlayUi("Btn");
    if (IsRebirthPossible()) {
        PopupHandler::instance->OpenPopup("RebirthAD");
    } else {
        GameManager::instance->Noti(RebirthTooEarlyText());
    }
}

void RebirthPopup::SetRebirthPoint() {
    DataManager& data = *DataManager::instance;
    _currentDay.RollTo(data.stageNum);
    _currentRebirth.RollTo(data.GetRebirthPoint(true, false));
    _currentRebirthP.RollTo(data.GetRebirthPoint(false, true));
    ShowStartDay();
}

void RebirthPopup::ShowStartDay() {
    const int startStage = DataManager::instance->GetStartStage();
    const bool isHeadStart = startStage > 1;
    beforeRebirthText->node().SetActive(isHeadStart);
    beforeRebirthText->SetText(DayText(startStage));
    btnRebirth->caption->node().Fill({8, 4, 8, isHeadStart ? 2 * kCaptionLift : 0});
}

void RebirthPopup::ShowDay() {
    dayAmountText->SetText(ToText(static_cast<int>(_currentDay.shown())));
}

void RebirthPopup::ShowPoints() {
    rebirthAmountText->SetText(InReadingOrder({GoldStringChanger::GetGoldString(_currentRebirth.shown()), "+",
                                               GoldStringChanger::GetGoldString(_currentRebirthP.shown())}));
}

void RebirthAD::OnEnable() {
    DataManager::rebirthPointRenewalEvent.Subscribe(WhileEnabled(), [this] { SetRebirthPoint(); });
    SetRebirthPoint();
}

void RebirthAD::OnAdRebirth() {
    SDKManager::instance->CallRewardAD(*this, "RebirthAD");
}

// The popup may never have been enabled, so the points are worked out first; otherwise _basePoint
// could still be 0.
void RebirthAD::OnlyFixRebirthStart() {
    SetRebirthPoint();
    RebirthStart(false);
}

// The gift is rounded up on its own: a base of 12.3 gives 12.3 / 5 = 2.46, so 3, and with the ad
// 13 + 3 = 16 goes to the effect.
void RebirthAD::SetRebirthPoint() {
    _basePoint = DataManager::instance->GetRebirthPoint(false, false);
    _getPoint = std::ceil(_basePoint / kPointsPerGiftPoint);
    amountText->SetText(GoldStringChanger::GetGoldString(_getPoint));
}

void RebirthAD::RebirthStart(bool isAd) {
    // An active effect means a rebirth is already under way, so a second start is dropped.
    if (rebirthFX->node().activeSelf()) return;
    PopupHandler::instance->ClosePopup();
    SubPageHandler::instance->ClosePopup();
    rebirthFX->node().SetActive(true);
    rebirthFX->StartRebirthFX(std::ceil(_basePoint) + (isAd ? _getPoint : 0));
}

}  // namespace tavern
