#pragma once

#include <gmock/gmock.h>

#include "engine/problems.h"
#include "state/state_rig.h"
#include "tables/economy_tables.h"

namespace tavern {

// Whether an amount is within a millionth of the expected one, at any size.
MATCHER_P(IsAbout, expected, "") {
    const BigAmount wanted(expected);
    const BigAmount margin = wanted * BigAmount(1e-6);
    return BigAmount(arg) >= wanted - margin && BigAmount(arg) <= wanted + margin;
}

// The game state on the shipped tables. A test pins the numbers that it reckons with, so tuning the game
// does not break it.
class StateTest : public testing::Test, public StateRig {
protected:
    void SetUp() override { ClearProblems(); }
    void TearDown() override {
        EXPECT_THAT(Problems(), testing::IsEmpty());
        for (; !_undo.empty(); _undo.pop_back()) _undo.back()();
    }

    template <class Row>
    void Pin(std::string_view name, const std::function<void(Row&)>& change) {
        std::vector<Row> rows(Row::All().begin(), Row::All().end());
        _undo.emplace_back([rows] { Row::Replace(rows); });
        for (Row& row : rows) {
            if (name == kAllRows || row.name == name) change(row);
        }
        Row::Replace(std::move(rows));
    }
    void Pin(std::string_view constant, int value) {
        Pin<BaseData>(constant, [=](BaseData& row) { row.Value = value; });
    }
    void PinShop(std::string_view name, int baseValue, int value) {
        Pin<ShopData>(name, [=](ShopData& row) {
            row.BaseValue = baseValue;
            row.Value = value;
        });
    }

    static std::string Text(std::string_view key) { return TextManager::instance->Text(key); }

private:
    std::vector<std::function<void()>> _undo;
};

}  // namespace tavern
