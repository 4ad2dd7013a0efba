/*
 * Takes a draw from the touch of a button to its cards. A bought draw needs enough cash; a gift
 * needs a count, a finished timer and an ad. Both end in CallResult, mostly by way of Throw, which
 * pays and fills the result popup. Cash and gifts are only checked at the touch and are taken in
 * Pay.
 */
#include "cards/gatcha_card_get.h"

#include "cards/gatcha_btn.h"
#include "cards/gatcha_hand_effect.h"
#include "cards/gatcha_result.h"
#include "cards/gatcha_section.h"
#include "cards/shop_gatcha.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "tables/economy_tables.h"

namespace tavern {

using widgets::PlayUi;

void GatchaCardGet::OnEnable() {
    const bool isStaffOpen = GameManager::instance->isGuardianGatcha;
    sections[SideIndex(false)]->node().SetActive(isStaffOpen);
    guardianCover->SetActive(!isStaffOpen);
}

void GatchaCardGet::OnDisable() {
    // Still shown: the scene is ending, and there are no dots left to light.
    if (node().activeSelf()) return;
    DataManager::instance->IsGetRewardOn();
    DataManager::instance->SetNoti(BadgeGroup::shop);
    RenewCardMarks();
    if (ShopGatcha::instance) ShopGatcha::instance->CheckNoti();
}

void GatchaCardGet::Buy(const CardDraw& draw) {
    if (DataManager::instance->nowCash < draw.Cost()) {
        DataManager::instance->CallNoCashPopup();
        return PlayUi("Btn");
    }
    PlayUi("Upgrade");
    SDKManager::instance->LogEvent(draw.EventName());
    // Drawing again from the running result popup skips the hand effect and goes straight to the
    // payment.
    if (gatchaResult->IsRunning()) {
        CallResult(draw);
    } else {
        Throw(draw);
    }
}

void GatchaCardGet::OnTouchAd(bool isBuildCard) {
    PlayUi("Btn");
    const CardSide side{isBuildCard};
    if (side.GiftCount() <= 0) return GameManager::instance->Noti(Tr("Noti_NoAdCardCount"));
    if (side.GiftTimer() > 0) return GameManager::instance->Noti(Tr("Noti_NoAdCardTime"));
    // Kept until the ad reports back, since StartReward is not told which side was asked for.
    _askedGift = {side, DrawKind::gift};
    SDKManager::instance->LogEvent(_askedGift.EventName());
    SDKManager::instance->CallRewardAD(*this, "GatchaGetCard");
}

void GatchaCardGet::StartReward() {
    if (IsRunning()) Throw(_askedGift);
}

void GatchaCardGet::Throw(const CardDraw& draw) {
    // A second draw during the effect is dropped, so one throw leads to one payment.
    if (!handEffect->IsRunning()) handEffect->CallEffect([this, draw] { CallResult(draw); });
}

// Nothing is taken before this moment, so a game that is cut off during the throw has lost nothing.
void GatchaCardGet::CallResult(const CardDraw& draw) {
    const DataManager::SaveTogether together;
    if (Pay(draw)) gatchaResult->SetResult(draw);
}

bool GatchaCardGet::Pay(const CardDraw& draw) {
    if (draw.kind != DrawKind::gift) return DataManager::instance->GetCash(-draw.Cost());
    // The wait starts only while gifts remain: going from 2 to 1 sets it, going from 1 to 0 does
    // not.
    if (--draw.side.GiftCount() > 0) draw.side.GiftTimer() = BaseData::Get("GatchaAdCoolTime");
    sections[SideIndex(draw.side.isBuild)]->SetTimer();
    return true;
}

void GatchaCardGet::RenewalExp(bool isBuildCard) {
    sections[SideIndex(isBuildCard)]->StartExpAnim();
}

void GatchaCardGet::OnTouchCover() {
    PlayUi("Btn");
    // Five or more rebirths choose the other message.
    const bool hasRebirths = DataManager::instance->ach_rebirthCount > 4;
    GameManager::instance->Noti(Tr(hasRebirths ? "Noti_NoOpenGatcha4" : "Noti_NoOpenGatcha3"));
}

}  // namespace tavern
