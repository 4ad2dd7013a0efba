#pragma once

#include "engine/tween.h"
#include "services/reward_offer.h"
#include "widgets/readouts.h"

namespace tavern {

// The page of the income booster or of the serving-power booster. Each gift adds time to the one shown, and
// every fifth gift earns jade.
class AdBoosterPopup : public Component, public IRewardAD {
public:
    static constexpr int kRewardCash = 7;

    void Awake() override;
    void OnEnable() override;

    void onTouchBoosterStart();
    void StartReward() override;
    void OnGetReward();

    Label* title = nullptr;
    Label* context = nullptr;
    Node* context2 = nullptr;
    Node* goldImage = nullptr;
    Node* speedImage = nullptr;
    Label* timerText = nullptr;
    widgets::Gauge* timerGauge = nullptr;
    Label* rewardTitle = nullptr;
    widgets::Gauge* rewardGauge = nullptr;
    Node* noti = nullptr;

private:
    int& Timer() const;
    void Describe();
    void TimerRenewal();
    void SetTimerGague();
    void CheckReward(bool isPrograss);

    bool _isGold = true;
    Tween _rewardFill;
};

}  // namespace tavern
