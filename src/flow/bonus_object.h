#pragma once

#include <string>

#include "amount/big_amount.h"
#include "engine/tween.h"

namespace tavern {

// What a flying gift holds before it is multiplied.
struct FlyingGift {
    // The one that the hub rolled last.
    static FlyingGift Current();

    // As the pay-out popup names it.
    std::string Kind() const { return isGold ? "Gold" : "Cash"; }

    bool isGold = true;
    BigAmount amount;
};

// Sends the Mountain Spirit across the battlefield, and collects the gifts that nobody catches.
class BonusFlight : public Component {
public:
    // Where the collecting banner rests, out of sight.
    static constexpr float kBannerAway = -550;

    Routine RewardTimer();
    // The very first gift comes at once, and waits to be caught.
    Routine RewardTimerImmediately();
    void OffRewardAutoAnim();

    Node* rewardObj = nullptr;
    Vec2 rewardPos;
    Node* rewardAutoAnim = nullptr;

private:
    Routine Appear();
    void OnRewardAutoAnim();
    static void GetReward();

    Tween _banner;
};

}  // namespace tavern
