#pragma once

#include <vector>

#include "engine/node.h"
#include "services/reward_offer.h"

// The popups of the Spirit's pond.
namespace tavern {

class DailyRewardPopup;
class Image;
class Label;

// Grants the day's bonus as it is shown, and presents it row by row.
class DailyRewardRewardsPopup : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnTouch();

    DailyRewardPopup* page = nullptr;
    Node* panel = nullptr;
    // Gold, silver and axes to throw. Each rests at 0 in its place.
    std::vector<Node*> rows;
    Node* btn = nullptr;
};

// How the pond works.
class DailyManual : public Component {
public:
    void Awake() override;
};

// Offers to spend a buff on the hub's `dailyRewardObj`: it pays once more, or as a gift twice more.
class DailyBuffPopup : public Component, public IRewardAD {
public:
    void OnEnable() override;
    void OnTouch(bool isAD);
    void StartReward() override;

    Label* rewardName = nullptr;
    std::vector<Image*> icons;
    Label* amount = nullptr;
    Label* freeAmount = nullptr;
    Label* offerAmount = nullptr;
    Node* powderPanel = nullptr;
    std::vector<Image*> powders;

private:
    void UseBuff(int times);
};

}  // namespace tavern
