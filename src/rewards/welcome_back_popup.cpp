/*
 * Shows the earnings made while away and pays them out once. OnEnable fills the labels from
 * DataManager; after that the doubled offer arrives through StartReward, or the choice popup
 * settles on a multiple, and both end in Pay.
 */
#include "rewards/welcome_back_popup.h"

#include <utility>

#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "rewards/get_reward_popup.h"
#include "rewards/store_achieve.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "widgets/phrases.h"

namespace tavern {

void WelcomeBackPopup::OnEnable() {
    DataManager& data = *DataManager::instance;
    const std::string longest =
        InReadingOrder({Tr("Back_Max"), " ", GoldStringChanger::GetTimeString(data.GetOfflineTime())});
    timerText->SetText(
        InReadingOrder({Tr("Back_Timer"), IsRightToLeft() ? " :" : ": ",
                        GoldStringChanger::GetTimeString(data.offlineTime), " ", "(" + longest + ")"}));
    dayBefore->SetText(DayText(data.oldStage));
    dayAfter->SetText(DayText(data.stageNum));
    goldLine.Show(data.currentGold(), GoldStringChanger::GetGoldString(data.offlineGold));
    bonusLine.Show(data.currentGold(),
                   GainText(GoldStringChanger::GetGoldString(data.offlineGold * kGiftMultiple)));
}

void WelcomeBackPopup::OnTouch() {
    SDKManager::instance->CallRewardAD(*this, "OfflineBonus");
    StoreAchieve::Unlock("achieve24");
}

void WelcomeBackPopup::CallBonusPopup() {
    PopupHandler::instance->OpenPopup("BonusPopup");
}

void WelcomeBackPopup::Pay(int multiple) {
    // The amount is taken and cleared in one step, before anything opens or closes. A second call
    // finds zero and returns without touching the pages. With 500 earned and a multiple of 2, the
    // first call grants 1000.
    const BigAmount earned = std::exchange(DataManager::instance->offlineGold, {});
    if (earned.IsZero()) return;
    GameManager::instance->getRewardPopup->OpenReward("Gold", earned * multiple, "WelcomeBack");
    SubPageHandler::instance->ClosePopup();
    // The choice is open only if the player went through it; the doubled offer on the page gets
    // here without it.
    if (PopupHandler::instance->IsOn()) PopupHandler::instance->ClosePopup();
}

}  // namespace tavern
