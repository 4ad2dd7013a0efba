#pragma once

#include <string>

#include "amount/big_amount.h"
#include "widgets/level_row.h"

namespace tavern {

struct ShopData;
namespace widgets {
class TensGauge;
}

inline bool IsHotteokPack(std::string_view row) {
    return row == "S000" || row == "S001";
}

// Their effect doubles every ten levels.
inline bool IsBoosterUpgrade(std::string_view row) {
    return row == "S002" || row == "S003";
}

// What the two kinds of row in the shop tab share.
class ShopRow : public Component {
public:
    explicit ShopRow(const ShopData& row) : data(row) {}

    void CallInfo() const;

    const ShopData& data;
};

// A lasting upgrade whose levels cost jade.
class ShopUpgrade : public ShopRow {
public:
    using ShopRow::ShopRow;

    void Awake() override { Renewal(); }

    void OnTouch();
    // Completes a level that has been paid for.
    void LvUp();

    widgets::LevelRow row;
    // Only on the boosters' rows.
    widgets::TensGauge* baseGauge = nullptr;

private:
    int Level() const;
    int Price() const;
    std::string EffectAt(int level) const;
    void Renewal() const;
    void ApplyLevel() const;
};

// A pack of hotteok for a fixed price. It is worth a stretch of the income as it was when the tab opened.
class ShopGetGold : public ShopRow {
public:
    using ShopRow::ShopRow;

    void OnEnable() override;
    void OnTouch() const;

    Image* thmBase = nullptr;
    Image* goldIcon = nullptr;
    Label* amountText = nullptr;
    BigAmount goldAmount;
};

}  // namespace tavern
