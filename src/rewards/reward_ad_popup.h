#pragma once

#include "flow/bonus_object.h"
#include "rewards/gift_layouts.h"
#include "services/reward_offer.h"

namespace tavern {

// Offers the flying gift that the player caught. The only way out is to take it.
class RewardAdPopup : public Component, public IRewardAD {
public:
    void OnEnable() override;

    void OnTouchADGet();
    void StartReward() override;

    GiftLine plainLine;
    GiftLine bonusLine;
    Node* touchCover = nullptr;

private:
    // Kept as shown, since the next gift may be rolled while this one is still on offer.
    FlyingGift _gift;
    int _bonus = 1;
};

}  // namespace tavern
