/*
 * Builds and reveals the rows of one list as they come on offer. Enabling the list starts Open,
 * which waits for the game state and then calls NextBuildOpen; that reveals rows from _revealed up
 * to the count given by RowsOnOffer. Row builds what is missing, so a row can exist before it is
 * revealed.
 */
#include "production/row_list.h"

#include <algorithm>

#include "production/buy_row.h"
#include "production/row_layouts.h"
#include "state/data_manager.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

template <class Data>
int RowsUpToFirstLocked(DataType type) {
    // With nothing bought this stays 0 and two rows are on offer. If row 3 is the last one bought,
    // the answer is 5, rows 0 to 4, unless the table ends sooner.
    int lastBought = 0;
    for (const Data& row : Data::All()) {
        if (DataManager::instance->Lv(type, row.name) > 0) lastBought = row.Index;
    }
    return std::min(lastBought + 2, Data::CountEntities());
}

}  // namespace

// Prices and incomes are not right until the game state has started.
Routine RowList::Open() {
    while (!DataManager::instance->isSetOn) co_await NextFrame();
    NextBuildOpen();
}

int RowList::RowsOnOffer() const {
    return type == DataType::build ? RowsUpToFirstLocked<BuildData>(type)
                                   : RowsUpToFirstLocked<GuardianData>(type);
}

// Rows are built strictly in order, so that a row's place in the vector is its index; asking for
// row 5 first builds those before it.
BuyRow& RowList::Row(int index) {
    while (std::ssize(_rows) <= index) _rows.push_back(&BuildListRow(*this, static_cast<int>(_rows.size())));
    return *_rows[index];
}

void RowList::NextBuildOpen() {
    // The first batch appears at once; only later arrivals fade in.
    const bool isFirstShowing = _revealed == 0;
    for (const int count = RowsOnOffer(); _revealed < count; ++_revealed) {
        Node& row = Row(_revealed).node();
        view.Cull(row, row);
        view.SetLength(row.position.y + row.size.y / 2 + theme::kGap);
        if (!isFirstShowing) tween::Fade(row, 1, 0.3).From(0);
    }
}

void RowList::BringIntoView(const Node& row) {
    const float reach = row.size.y / 2 + theme::kGap;
    const float least = row.position.y + reach - view.node().Size().y;
    // The upper bound is applied last, so if the row is higher than the view, its top wins over
    // its bottom.
    const float offset = std::min(std::max(view.Offset(), least), row.position.y - reach);
    if (offset != view.Offset()) view.ScrollTo(offset);
}

void RowList::ScrollToTop() {
    // Stops a scroll still under way, which would pull the content against this one.
    tween::Kill(view.content());
    tween::MoveY(view.content(), 0, 0.3).SetEase(Ease::outBack, 0.6f);
}

}  // namespace tavern
