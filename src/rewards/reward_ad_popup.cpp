/*
 * Shows a caught gift at its plain and at its multiplied amount, and pays the multiplied one.
 * OnEnable copies the gift and the multiplier, OnTouchADGet asks the SDK for an ad on behalf of
 * this popup, and StartReward closes the popup and passes the payment on to the reward popup. Both
 * lines and the payment are worked out from the same copies, so the player gets what the popup
 * promised.
 */
#include "rewards/reward_ad_popup.h"

#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "rewards/achieve_manager.h"
#include "rewards/get_reward_popup.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "widgets/phrases.h"

namespace tavern {
namespace {

// The taps that chased the gift must not press the button too.
constexpr double kCoverSeconds = 0.3;

}  // namespace

void RewardAdPopup::OnEnable() {
    touchCover->SetActive(true);
    Invoke(kCoverSeconds, [this] { touchCover->SetActive(false); });

    _gift = FlyingGift::Current();
    // The multiplier is copied along with the gift. With an amount of 200 and a multiplier of 3,
    // the lines show 200 and 600, and StartReward pays 600 even if the hub's value has changed by
    // then.
    _bonus = GameManager::instance->adRewardMultiple;
    const Sprite icon = _gift.isGold ? DataManager::instance->currentGold() : "ui/jade";
    plainLine.Show(icon, GainText(GoldStringChanger::GetGoldString(_gift.amount)));
    bonusLine.Show(icon, GainText(GoldStringChanger::GetGoldString(_gift.amount * _bonus)));
    bonusLine.name->SetText(Tr("ADP_Bonus", _bonus));
    AchieveManager::AchieveAdd(Achieve::touchRewardAd, 1.0);
}

void RewardAdPopup::OnTouchADGet() {
    SDKManager::instance->CallRewardAD(*this, "RewardBonus");
}

void RewardAdPopup::StartReward() {
    PopupHandler::instance->ClosePopup();
    GameManager::instance->getRewardPopup->OpenReward(_gift.Kind(), _gift.amount * _bonus,
                                                      "RewardAD_WatchAD");
}

}  // namespace tavern
