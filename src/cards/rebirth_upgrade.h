#pragma once

#include "widgets/level_row.h"
#include "widgets/readouts.h"

namespace tavern {

struct RebirthData;

// One row of the rebirth tab: a lasting upgrade that is bought with lotus.
class RebirthUpgrade : public Component {
public:
    explicit RebirthUpgrade(const RebirthData& data) : _data(data) {}

    void Start() override;
    void Update() override;
    void OnUpgrade();
    void CallInfo();

    widgets::LevelRow row;
    // The way to the next doubling; null on the rows that never double.
    widgets::Gauge* baseGauge = nullptr;

private:
    bool IsAtMax() const;
    void TextRenewal();
    float GaugeShare() const;
    void GaugeDraw();

    const RebirthData& _data;
    int _nowLv = 0;
    double _upgradeCost = 0;
};

}  // namespace tavern
