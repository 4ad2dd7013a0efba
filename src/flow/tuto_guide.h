#pragma once

#include <optional>

#include "amount/big_amount.h"
#include "engine/tween.h"
#include "widgets/readouts.h"

namespace tavern {

// The goal card that leads a new player from the first tap to the first guests.
//
// Nothing of it is saved or counted up: the goal and the hint are read off the player's state, so no order of
// actions and no restart can leave the card behind.
class TutoGuide : public Component {
public:
    enum class Goal { makeHotteok, saveUp, buyFacility, raiseFacility, openStages, finished };

    void Start() override;
    void Update() override;

    // Moves on, if the card was waiting for a story scene to end.
    void NextGrade();
    void IngameTouch();

    Node* card = nullptr;
    Label* nameText = nullptr;
    widgets::Gauge* gauge = nullptr;
    // The battlefield's touch area.
    Node* touchPos2 = nullptr;

private:
    enum class Phase { between, measuring, waitingForStory };
    enum class Hint { none, stand, firstLevel, field, facility, upgradeTab };

    void SetGrade();
    void Enter();
    void SetGuage(const BigAmount& count);
    void OffGuide();
    void OnGoalMet();

    Hint WantedHint();
    Hint FirstLevelHint();
    void SetFinger(Hint hint);

    Goal _goal = Goal::makeHotteok;
    Phase _phase = Phase::between;
    double _maxCount = 0;
    std::optional<BigAmount> _beforeCount;
    float _posY = 0;
    Tween _motion;
    Tween _fill;

    Hint _hint = Hint::none;
    bool _hasSeenUpgradeTab = false;
    int _ingameTouchCount = 0;
};

}  // namespace tavern
