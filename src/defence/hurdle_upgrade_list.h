#pragma once

#include <string>

#include "amount/big_amount.h"
#include "widgets/level_row.h"

namespace tavern {

struct HurdleData;

// The row of one challenge upgrade. The time limit costs jade and the others hotteok.
class HurdleUpgradeList : public Component {
public:
    // The values of `index`, for the rows "H000" to "H003".
    enum Kind { life, recovery, attackCut, time, kindCount };

    explicit HurdleUpgradeList(int index);

    void OnEnable() override;

    void OnUpgrade();
    void OnInfo() const;
    // Completes a level that has been paid for.
    void UpgradeDone();
    bool IsGold() const { return _index != time; }
    // Greys the button while the hotteok is short.
    void ShowAffordable() const;

    // The effect of a row at its first level and at its last, as texts.
    static std::pair<std::string, std::string> Range(const HurdleData& data);

    const std::string listName;
    widgets::LevelRow row;

private:
    int Level() const;
    bool IsMax() const;
    void SetEffectData() const;
    void SetUpgradeData();

    int _index;
    const HurdleData& _data;
    BigAmount _upgradeAmount;
    int _upgradeCash = 0;
};

}  // namespace tavern
