#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "state/state_types.h"

namespace tavern {

class BuyRow;

// One of the four scrolling lists: facilities or staff, normal or compact. It shows every row that has been
// bought and the one after, builds a row when it is first needed, and switches off those out of view.
class RowList : public Component {
public:
    RowList(ScrollView& scroll, DataType rowType, bool isCompact)
        : view(scroll), type(rowType), isSimple(isCompact) {}

    // By its place in the table; it may still be hidden. The facility list's row 1 is always on offer.
    BuyRow& Row(int index);
    // Shows the rows that have come on offer since it last looked.
    void NextBuildOpen();
    void ScrollToTop();
    // Scrolls no further than it takes to show the whole row and a gap around it.
    void BringIntoView(const Node& row);

    void OnEnable() override { StartRoutine(Open()); }

    ScrollView& view;
    const DataType type;
    const bool isSimple;

private:
    Routine Open();
    int RowsOnOffer() const;

    std::vector<BuyRow*> _rows;
    int _revealed = 0;
};

}  // namespace tavern
