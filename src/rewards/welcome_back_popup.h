#pragma once

#include "rewards/gift_layouts.h"
#include "services/reward_offer.h"

namespace tavern {

// Shows what the tavern earned while the player was away, and stays until it is taken.
class WelcomeBackPopup : public Component, public IRewardAD {
public:
    static constexpr int kGiftMultiple = 2;

    void OnEnable() override;

    // Takes the doubled earnings.
    void OnTouch();
    void StartReward() override { Pay(kGiftMultiple); }
    static void CallBonusPopup();
    // Every way out ends here. Closes the page and the choice on top of it; a second call pays nothing.
    static void Pay(int multiple);

    Label* timerText = nullptr;
    Label* dayBefore = nullptr;
    Label* dayAfter = nullptr;
    GiftLine goldLine;
    GiftLine bonusLine;
};

}  // namespace tavern
