#pragma once

#include "engine/node.h"
#include "rewards/daily_prize.h"

namespace tavern {

class Image;
class Label;
class ParticleSystem;

// One prize of a throw, floating over the pond in a bubble. A tap offers to spend one of the day's buffs on
// it.
class DailyRewardObj : public Component {
public:
    void Awake() override;
    void OnDisable() override;

    // Rises from `from`, and shows its amount after `delay`.
    void TurnOn(const DailyPrize& prize, Vec2 from, double delay);
    void TurnOff() { node().SetActive(false); }
    void CallBuffPopup();
    // Spends a buff, which pays the hub's `dailyBuffAmount`.
    void StartBuffAnim();

    RewardType rewardType = RewardType::gold;
    BigAmount myAmount;
    bool isBuffDone = false;

    Image* icon = nullptr;
    Node* cover = nullptr;
    Label* amount = nullptr;
    ParticleSystem* particle = nullptr;
    Node* circle = nullptr;
    Node* notiIcon = nullptr;
    Node* powder = nullptr;

private:
    void CheckBuff();
    void CountUp(const BigAmount& from, const BigAmount& to, int steps);

    Vec2 _rest;
    RoutineHandle _count;
};

}  // namespace tavern
