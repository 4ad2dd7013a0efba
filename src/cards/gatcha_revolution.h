#pragma once

#include <vector>

#include "cards/card_reveal.h"
#include "cards/card_side.h"
#include "engine/ordered_map.h"

namespace tavern {

class GatchaUpgrade;

// The level-ups that followed an evolution: each card's level before, and what became of the bonuses.
struct CardLevelUps {
    OrderedMap<int> levelsBefore;
    std::vector<BonusChange> changes;
};

// Shows the cards that evolved above the cards that they became, a page at a time.
class GatchaRevolution : public CardReveal {
public:
    static constexpr size_t kPageSize = 15;

    // Opens the popup, with the copies spent and those of the cards evolved into. The level-ups, if there
    // are any, are shown when it closes.
    void SetResult(OrderedMap<int> baseList, OrderedMap<int> resultList, CardLevelUps result = {});

    GatchaUpgrade* gatchaUpgrade = nullptr;
    Node* arrow = nullptr;
    Label* closeBtnText = nullptr;

private:
    void ShowPage();
    // Answers when the last of the cards turns up.
    double DealRow(const OrderedMap<int>& cards, double time, bool isResult);
    void Skip() override;
    void Proceed() override;

    OrderedMap<int> _baseList;
    OrderedMap<int> _resultList;
    CardLevelUps _result;
    Tween _arrowAnim;
};

}  // namespace tavern
