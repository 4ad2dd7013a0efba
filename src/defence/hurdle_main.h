#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "services/reward_offer.h"
#include "widgets/buttons.h"

namespace tavern {

// What clearing the chosen stage pays.
struct HurdleRewardView {
    void Show() const;

    Label* name = nullptr;
    Label* amount = nullptr;
};

// The challenge page: it picks a stage, holds the tickets, and starts a run or clears a won stage again at
// once. With no ticket left, a start takes one of the day's gift tickets.
class HurdleMain : public Component, public IRewardAD {
public:
    // A mode value changed: that of upgrade row 0 to 3, or kAllValues.
    static inline Event<int> DataChangeEvent;
    static constexpr int kAllValues = 4;
    static void OnDataChangeEvent(int index) { DataChangeEvent.Raise(index); }

    void Awake() override;
    void OnEnable() override;

    void OnTouch(bool isAfter);
    void OnStart(bool isAuto);
    void OnAuto();
    void StartReward() override;
    // Brings the ticket row and the buttons' icons up to date; `isFirst` does so without motion.
    void TicketRenewal(bool isFirst);

    // The last run cleared the next stage, which the next showing celebrates.
    bool isVictory = false;

    Shape* stageBg = nullptr;
    Node* stageT = nullptr;
    Label* stageNum = nullptr;
    Node* rewardT = nullptr;
    HurdleRewardView reward;
    Label* lifeText = nullptr;
    Label* atkText = nullptr;
    std::vector<Node*> tickets;
    widgets::PushButton* autoBtn = nullptr;
    widgets::PushButton* startBtn = nullptr;
    Node* middleT = nullptr;
    // They pop in one after another.
    std::vector<Node*> buttons;
    ParticleSystem* idleParticle = nullptr;
    ParticleSystem* startParticle = nullptr;

private:
    void PlayEntrance();
    void SetStage(bool isAnim);
    void PopStageNumber();
    void NoStageMotion();
    void SetValue() const;
    void ShowTickets(int count, bool isFirst);
    void SetBtn() const;
    void StartGamePlay();

    bool _isAuto = false;
    int _shownTickets = 0;
    Tween _entrance;
    Tween _stageMotion;
    Tween _stagePop;
};

}  // namespace tavern
