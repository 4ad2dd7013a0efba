#pragma once

#include <string>

#include "cards/rolling_number.h"

namespace tavern {

class Label;

bool IsRebirthPossible();
// Says from which day it is.
std::string RebirthTooEarlyText();

// The head of the rebirth tab: the lotus on offer, the days of this life and the last, and the way in.
class RebirthState : public Component {
public:
    void Start() override;
    void OnEnable() override;
    void RebirthStart();

    Label* rebirthAmountText = nullptr;
    Label* rebirthCountText = nullptr;
    Label* currentDayText = nullptr;
    Label* beforeDayText = nullptr;
    Node* notiIcon = nullptr;
    // The first explains rebirth to a newcomer; the second takes its place afterwards.
    Node* rebirthGuide = nullptr;
    Node* rebirthInfo = nullptr;

private:
    void PointRenewal();
    void SetRebirthCount();
    void ShowPoints();

    RollingNumber _currentRebirth{*this, [this] { ShowPoints(); }};
};

// Opens the rebirth tab's list, on the same node, at its top.
class RebirthHandler : public Component {
public:
    void OnEnable() override;
};

}  // namespace tavern
