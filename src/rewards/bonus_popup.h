#pragma once

#include "amount/big_amount.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/tween.h"
#include "services/reward_offer.h"

namespace tavern {

class BtnCallCashPopup;

// The three ways to take what was earned while away: as it is, doubled, or five times over for jade.
class BonusPopup : public Component, public IRewardAD {
public:
    static constexpr int kCashMultiple = 5;

    // One of the two larger helpings.
    struct Choice {
        Node* imageBg = nullptr;
        Label* amount = nullptr;
        Node* button = nullptr;
    };

    void OnEnable() override;
    void OnDisable() override { tween::Kill(*this); }

    // Takes the earnings as they are.
    static void OnCancle();
    // The doubled gift, or else the helping for jade.
    void OnTouch(bool isGift);
    void StartReward() override;

    Choice gift;
    Choice cash;
    std::vector<Image*> hotteokImages;
    Label* plainAmountT = nullptr;
    BtnCallCashPopup* getJade = nullptr;

private:
    struct Entrance;

    void Present(const Choice& choice, const BigAmount& amount, const Entrance& entrance);
};

}  // namespace tavern
