#pragma once

#include "engine/tween.h"
#include "widgets/readouts.h"

namespace tavern {

class ParticleSystem;

// The head of the upgrade tab: the tavern grade, and how many upgrades the next one takes.
class UpgradeGrade : public Component {
public:
    void Awake() override;
    void OnBeefUp();
    void OnUpgradePopup();

    Label* gradeName = nullptr;
    Label* gradeAmount = nullptr;
    widgets::Gauge* gaugeBar = nullptr;
    Node* iconT = nullptr;
    ParticleSystem* particle = nullptr;

private:
    void OnUpgradeBought();
    void GradeUp();
    void TakeGrade();
    void ShowCount();
    float Percent() const;

    int _currentGrade = 0;
    // The count at which the grade after the one shown begins.
    int _next = 0;
    float _lvPosY = 0;
    Tween _fill;
};

}  // namespace tavern
