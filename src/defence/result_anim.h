#pragma once

#include "engine/render/particle_system.h"
#include "engine/text/label.h"
#include "engine/tween.h"

namespace tavern {

// The banners at the end of a day, and the rewards that burst from them. A boss day's banner is followed by
// the days left to the record, or by a new record and its jade.
class ResultAnim : public Component {
public:
    void Awake() override;

    void StartAnim(bool isBoss);

    // The best day was passed since the last record banner.
    bool isBestRecord = false;
    // Set by upgrades: whether a cleared day pays, how many hotteok fly, and how many times that for a boss.
    bool isClearRewardOn = false;
    int getRewardCount = 0;
    int getBossRewardMultiple = 0;

    Node* victory = nullptr;
    Node* victoryBoss = nullptr;
    // The echo that spreads from the boss banner as it lands.
    Node* victoryBossEffect = nullptr;
    ParticleSystem* confetti = nullptr;
    Node* dayOld = nullptr;
    Label* oldDayText = nullptr;
    Node* dayNew = nullptr;
    Node* dayBg = nullptr;
    Node* dayText = nullptr;

private:
    Tween BossSequence();
    Tween DaysBehindSequence();
    Tween NewRecordSequence();
    void GoldExplotion(bool isBoss);
    void DayRecord();

    Tween _victoryAnim;
    Tween _victoryBossAnim;
    Tween _dayOldAnim;
    Tween _dayNewAnim;
};

}  // namespace tavern
