#pragma once

#include "cards/card_side.h"
#include "widgets/buttons.h"
#include "widgets/readouts.h"

namespace tavern {

// One side's half of the draw page: its collection level, the level's reward and the state of its gift.
class GatchaSection : public Component {
public:
    explicit GatchaSection(CardSide cardSide) : side(cardSide) {}

    void Awake() override;
    void OnEnable() override { SetTimer(); }

    void SetTimer() { RestartRoutine(_timer, FollowGift()); }
    void StartExpAnim();
    void GetRewardCash();
    void CallPercent();

    const CardSide side;
    Label* levelText = nullptr;
    widgets::Gauge* slider = nullptr;
    widgets::PushButton* gift = nullptr;
    Node* adNoti = nullptr;
    Node* rewardObj = nullptr;
    Label* reward = nullptr;
    Node* notification = nullptr;

    // The banner of a new collection level.
    Node* gradeUp = nullptr;
    Node* gradeUpObj = nullptr;
    Node* gradeUpBg = nullptr;
    Label* gradeBefore = nullptr;
    Label* gradeAfter = nullptr;

private:
    Routine FollowGift();
    void SetLv();
    void SetReward();
    // The first reward not taken; past the end when all are.
    int RewardIndex() const;
    bool IsRewardEarned() const;
    bool IsTopLevel() const;
    // Cards drawn within the shown level, and how many it takes.
    int ViewExp() const;
    int ViewNext() const;
    void ShowExp(int exp);
    void EndExpAnim();
    void StartGradeUp();

    // Lags behind the game state until the gauge has filled.
    int _lv = 1;
    RoutineHandle _timer;
    Tween _expAnim;
    Tween _banner;
};

inline constexpr Vec2 kGradeUpSize{900, 90};

}  // namespace tavern
