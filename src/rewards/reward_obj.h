#pragma once

#include "engine/tween.h"

namespace tavern {

// The Mountain Spirit, drifting over the battlefield with a gift. There is one, shown for each flight.
class RewardObj : public Component {
public:
    void OnEnable() override;
    void Update() override;

    void CallRewardPopup();

    // The part that rises and sinks.
    Node* body = nullptr;
    Node* tutoPos = nullptr;

private:
    void DestroySelf();

    Tween _move;
};

}  // namespace tavern
