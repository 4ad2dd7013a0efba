/*
 * Offers a free gift in return for an advert and keeps its tiles and badges up to date.
 * `adCashCount` and `adCashTimer` in `DataManager` are the shared state: `OnTouch` checks them
 * before asking for the advert, and `StartReward` changes them. It then raises
 * `hunterStateChangeEvent`, on which `FreeJadeTile` and `ShopPurchase` read them afresh.
 */
#include "services/free_jade.h"

#include <fmt/format.h>

#include "engine/ui/scroll_view.h"
#include "flow/game_manager.h"
#include "platform/platform.h"
#include "rewards/get_reward_popup.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"
#include "widgets/basics.h"

namespace tavern {
namespace {

bool IsGiftReady() {
    return DataManager::instance->adCashCount > 0 && DataManager::instance->adCashTimer <= 0;
}

}  // namespace

void CashPopup::OnEnable() {
    list->SetOffset(0);
    OnRetry();
    // The request is cleared as it is read, so the list glides to the sources once and the next
    // plain opening stays at the top.
    if (std::exchange(GameManager::instance->isNeedCash, false))
        _scroll = tween::MoveY(list->content(), -kSourcesOffset, 0.8).SetDelay(0.05);
}

void CashPopup::OnDisable() {
    // Stops a glide still running when the page closes.
    _scroll.Kill();
}

void CashPopup::OnRetry() const {
    const bool isReachable = Platform::Current().device.IsNetworkReachable();
    noWifiObj->SetActive(!isReachable);
    goods->SetActive(isReachable);
    // The badge is refreshed only when the goods can be shown.
    if (isReachable) DataManager::instance->SetNoti(BadgeGroup::shop);
}

void CashPopup::OnTouch() {
    widgets::PlayUi("Btn");
    if (IsGiftReady()) {
        // A wait read from a save may lie below zero until the clock next ticks.
        DataManager::instance->adCashTimer = 0;
        return SDKManager::instance->CallRewardAD(*this, "FreeCash");
    }
    // A running wait is named first, even when the count is already 0.
    const bool isWaiting = DataManager::instance->adCashTimer > 0;
    GameManager::instance->Noti(Tr(isWaiting ? "Noti_AdCashTime" : "Noti_NotToday"));
}

void CashPopup::StartReward() {
    DataManager& data = *DataManager::instance;
    // Checked again, as the tap and the reward lie apart in time; at 0 nothing is paid and the
    // count cannot go negative.
    if (data.adCashCount > 0) {
        --data.adCashCount;
        data.adCashTimer = BaseData::Get("CashAdTime");
        GameManager::instance->getRewardPopup->OpenReward("Cash", BaseData::Get("CashRewardFree"), "CashAD");
        data.SetNoti(BadgeGroup::shop);
    }
    // Both tiles and the banner follow this event, and a grant that pays nothing still shows the count as it
    // is.
    DataManager::SetHunterStateChangeEvent();
}

void FreeJadeTile::OnEnable() {
    // The event tells only of later changes, so the present state is drawn first.
    CheckState();
    DataManager::hunterStateChangeEvent.Subscribe(WhileEnabled(), [this] { CheckState(); });
}

void FreeJadeTile::CheckState() const {
    const DataManager& data = *DataManager::instance;
    const bool isDone = data.adCashCount <= 0;
    const bool isReady = IsGiftReady();
    const std::string count = fmt::format("{}/{}", data.adCashCount, data.adCashCountMax);
    adCountText->SetText(isLabelAlwaysFirst ? Tr("Cash_AdCount") + " " + count
                                            : InReadingOrder({Tr("Cash_AdCount"), " ", count}));
    timerText->SetText(GoldStringChanger::GetTimeString(data.adCashTimer));
    doneBtn->SetActive(isDone);
    costBtn->SetActive(isReady);
    // Exactly one of the three buttons is active: count 0 shows done, count 2 with 30 left on the
    // timer shows the wait, and count 2 with 0 left shows the offer.
    timerBtn->SetActive(!isDone && !isReady);
    // `isAlwaysMarked` keeps the mark even where `isNoAd` would hide it.
    notiIcon->SetActive(isReady && (isAlwaysMarked || !SDKManager::instance->isNoAd));
}

void ShopPurchase::OnEnable() {
    CheckNoti();
    DataManager::hunterStateChangeEvent.Subscribe(WhileEnabled(), [this] { CheckNoti(); });
}

void ShopPurchase::CheckNoti() const {
    notiIcon->SetActive(IsGiftReady() && !SDKManager::instance->isNoAd);
}

}  // namespace tavern
