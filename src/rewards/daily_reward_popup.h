#pragma once

#include <vector>

#include "engine/node.h"
#include "rewards/daily_prize.h"

namespace tavern {

class AxeGauge;
class DailyRewardObj;
class ParticleSystem;
class PondEscrow;
class SpiritPond;
class TicketRow;

// The page of the Spirit's pond, where the day's axes are thrown for prizes and full gauges become jade.
class DailyRewardPopup : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    // The axe is already paid for, so leaving in mid-throw still brings its prizes.
    void OnDisable() override { Credit(); }

    void OnTouch();
    void OnSkip();
    void OnManual();
    // Exchanges a full gauge.
    void GetReward(bool isGold);
    // Shows what the day's bonus has brought and lets the player begin.
    void SetDailyRewardData();

    PondEscrow* escrow = nullptr;
    SpiritPond* pond = nullptr;
    // Each prize, and the spray where it leaves the water.
    std::vector<DailyRewardObj*> objs;
    std::vector<ParticleSystem*> pondP;
    AxeGauge* silverGauge = nullptr;
    AxeGauge* goldGauge = nullptr;
    TicketRow* ticketRow = nullptr;
    Node* throwBtn = nullptr;
    Node* throwNoti = nullptr;
    Node* closeBtn = nullptr;
    Node* skipBtn = nullptr;

private:
    void SetBtn(bool isOn);
    void HideButtons();
    void TurnOffObjs();
    void Renewal(RewardType type, bool isFirst = false);
    void RenewAll(bool isFirst);
    ThrowGrade NextGrade();
    Routine RewardAnim();
    void Credit();
    void GetBuffReward();
    Routine GetBuffAnim(RewardType type);

    std::vector<DailyPrize> _prizes;
    // This throw's prizes have begun to rise.
    bool _isRewardAnim = false;
    bool _isSkip = false;
    // A newcomer's throws that are still to go by the script.
    int _tutoCount = 0;
};

}  // namespace tavern
