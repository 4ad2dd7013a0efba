#pragma once

#include <array>

#include "cards/card_draw.h"
#include "engine/node.h"
#include "services/reward_offer.h"

namespace tavern {

class GatchaHandEffect;
class GatchaResult;
class GatchaSection;

// The page where cards are drawn, for jade or as one of the day's gifts.
class GatchaCardGet : public Component, public IRewardAD {
public:
    void OnEnable() override;
    void OnDisable() override;

    void OnTouchNormal(bool isBuildCard) { Buy({{isBuildCard}, DrawKind::normal}); }
    void OnTouchBig(bool isBuildCard) { Buy({{isBuildCard}, DrawKind::big}); }
    void OnTouchAd(bool isBuildCard);
    void OnTouchCover();
    void StartReward() override;
    // Lets the side's gauge catch up with what was drawn.
    void RenewalExp(bool isBuildCard);

    std::array<GatchaSection*, 2> sections{};  // by SideIndex
    Node* guardianCover = nullptr;
    GatchaHandEffect* handEffect = nullptr;
    GatchaResult* gatchaResult = nullptr;

private:
    void Buy(const CardDraw& draw);
    void Throw(const CardDraw& draw);
    void CallResult(const CardDraw& draw);
    bool Pay(const CardDraw& draw);

    CardDraw _askedGift;
};

}  // namespace tavern
