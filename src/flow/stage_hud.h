#pragma once

#include "amount/big_amount.h"
#include "engine/tween.h"
#include "widgets/readouts.h"

namespace tavern {

class StageViewer;

// How the day is going: its number, the bar of what has been served, and the guests left.
class StageHud : public Component {
public:
    void Awake() override;

    // There is nothing to show until the first guests come.
    void Show(bool isOn);
    void ShowGuestsLeft(int count);
    void EmptyGauge();
    void ShowServed(const BigAmount& served, const BigAmount& total);

    // Holds the day and the bar.
    Node* display = nullptr;
    StageViewer* stageViewer = nullptr;
    widgets::Gauge* hpGauge = nullptr;
    Label* stageEnemyCount = nullptr;

private:
    Tween _drain;
    Tween _textPop;
};

}  // namespace tavern
