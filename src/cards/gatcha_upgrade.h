#pragma once

#include "cards/card_reveal.h"
#include "engine/ordered_map.h"

namespace tavern {

// Shows the cards whose level rose, a page at a time.
class GatchaUpgrade : public CardReveal {
public:
    static constexpr size_t kPageSize = 20;

    // Opens the popup, with each card's level before.
    void SetResult(OrderedMap<int> upgradeList);

    Label* closeBtnText = nullptr;

private:
    void ShowPage();
    void Proceed() override;

    OrderedMap<int> _upgradeList;
};

// Removes and returns the first entries of a list, at most `count`.
OrderedMap<int> TakePage(OrderedMap<int>& list, size_t count);

}  // namespace tavern
