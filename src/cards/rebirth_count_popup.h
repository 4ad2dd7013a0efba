#pragma once

#include "engine/tween.h"
#include "widgets/graded_icon.h"

namespace tavern {

class Label;
class ParticleSystem;
struct UpgradeData;

// Greets a new life: counts the rebirth, presents the upgrade that it brings, and pays its lotus.
class RebirthCountPopup : public Component {
public:
    void OnEnable() override;
    void OnDisable() override { tween::Kill(*this); }
    void OnTouch();
    void OnCloseUnlockUpgrade();

    Node* image = nullptr;
    Label* rebirthCount = nullptr;
    ParticleSystem* particle = nullptr;
    // The band behind the greeting and the points.
    Node* bg = nullptr;
    Node* text = nullptr;
    Node* bonus = nullptr;
    Label* rebirthAmount = nullptr;
    Node* btn = nullptr;

    Node* unlockUpgrade = nullptr;
    widgets::GradedIcon icon;
    Label* titleText = nullptr;
    Label* contextText = nullptr;
    Label* flaverText = nullptr;

private:
    Tween Celebrate();
    Routine CountPoints();
    void OnUnlockUpgrade(const UpgradeData& row);
    void OfferPoints();
    void CheckBonusGold();
};

void BuildRebirthCountPopup(Node& host);

}  // namespace tavern
