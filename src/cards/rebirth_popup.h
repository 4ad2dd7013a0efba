#pragma once

#include "cards/rolling_number.h"
#include "services/reward_offer.h"

namespace tavern {

class Label;
class RebirthFX;

namespace widgets {
class PushButton;
}

// The page that says what a rebirth takes and what it would give today.
class RebirthPopup : public Component {
public:
    void OnEnable() override;
    void RebirthStart();

    Node* reward = nullptr;
    Node* noReward = nullptr;
    Label* dayAmountText = nullptr;
    Label* rebirthAmountText = nullptr;
    widgets::PushButton* btnRebirth = nullptr;
    // On the button: the day on which the next life begins, unless that is the first.
    Label* beforeRebirthText = nullptr;
    // The tab's red dot, which the button repeats.
    Node* baseNoti = nullptr;
    Node* popupNoti = nullptr;

private:
    void SetRebirthPoint();
    void ShowStartDay();
    void ShowDay();
    void ShowPoints();

    RollingNumber _currentDay{*this, [this] { ShowDay(); }, true};
    RollingNumber _currentRebirth{*this, [this] { ShowPoints(); }};
    RollingNumber _currentRebirthP{*this, [this] { ShowPoints(); }};
};

// The last word before a rebirth, which adds a fifth to its lotus as a gift.
class RebirthAD : public Component, public IRewardAD {
public:
    void OnEnable() override;
    void OnAdRebirth();
    void StartReward() override { RebirthStart(true); }
    // A forced rebirth without the gift, which repairs a save with impossible levels.
    void OnlyFixRebirthStart();

    Label* amountText = nullptr;
    RebirthFX* rebirthFX = nullptr;

private:
    void SetRebirthPoint();
    void RebirthStart(bool isAd);

    double _basePoint = 0;
    double _getPoint = 0;
};

}  // namespace tavern
