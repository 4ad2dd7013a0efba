#pragma once

#include "engine/text/label.h"
#include "engine/tween.h"
#include "services/reward_offer.h"

// The gift of jade that can be taken a few times a day, and the places that show it.
namespace tavern {

class ScrollView;

// The jade page, which makes the offer.
class CashPopup : public Component, public IRewardAD {
public:
    // Where the list begins to tell of the other ways to jade.
    static constexpr float kSourcesOffset = 720;

    void OnEnable() override;
    void OnDisable() override;

    // Works whether or not the page is shown.
    void OnTouch();
    void StartReward() override;
    void OnRetry() const;

    Node* goods = nullptr;
    Node* noWifiObj = nullptr;
    ScrollView* list = nullptr;

private:
    Tween _scroll;
};

// The offer as a tile with one of three faces: ready, counting down, or all taken for today.
class FreeJadeTile : public Component {
public:
    void OnEnable() override;

    // On the ready face even for a player who has ruled offers out.
    bool isAlwaysMarked = false;
    // The takes left read label first even in a right-to-left language.
    bool isLabelAlwaysFirst = false;
    Node* costBtn = nullptr;
    Node* timerBtn = nullptr;
    Node* doneBtn = nullptr;
    Node* notiIcon = nullptr;
    Label* adCountText = nullptr;
    Label* timerText = nullptr;

private:
    void CheckState() const;
};

// The shop tab's banner that leads to the jade page, marked while the gift is ready.
class ShopPurchase : public Component {
public:
    void OnEnable() override;

    Node* notiIcon = nullptr;

private:
    void CheckNoti() const;
};

}  // namespace tavern
