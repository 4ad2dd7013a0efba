/*
 * Shows a long list with only as many cells as the view needs. SetCount sets the scroll length and
 * marks the cells as stale; OnViewChanged frees the cells that left the view, then has CellFor
 * find, reuse or build one for each visible index. A cell is filled again only when its index or
 * the data has changed, not on plain scrolling.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavern {
namespace {

constexpr const char* kSpareName = "Cell";

}  // namespace

void RecyclingList::SetCount(size_t count) {
    _count = static_cast<int>(count);
    // Rounds up: 7 items in 3 columns take (7 + 2) / 3 = 3 lines. The last line has no gap below
    // it, so one is taken off.
    const int lines = (_count + Columns() - 1) / Columns();
    const float body = lines > 0 ? lines * LinePitch() - _layout.gap.y : 0;
    SetLength(_layout.padding.top + body + _layout.padding.bottom);
    if (Offset() > MaxOffset()) SetOffset(MaxOffset());

    for (const auto& cell : _cells) cell->isFilled = false;
    OnViewChanged();
}

void RecyclingList::SetLayout(const CellLayout& layout) {
    _layout = layout;
    SetCount(_count);
}

float RecyclingList::OffsetOf(int index) const {
    // Leaves out the top padding, which therefore stays visible above the line.
    return std::min(static_cast<float>(LineOf(index)) * LinePitch(), MaxOffset());
}

Node* RecyclingList::CellOf(int index) const {
    for (const auto& cell : _cells) {
        if (cell->index == index) return cell->node;
    }
    return nullptr;
}

void RecyclingList::OnViewChanged() {
    const float top = Offset() - _layout.padding.top;
    // With pitch 50, 2 columns, top 100 and a view of 200, `first` is 4 and `end` is 12. Lines
    // that are partly visible count.
    const int first = std::max(static_cast<int>(std::floor(top / LinePitch())), 0) * Columns();
    const int end =
        std::min(static_cast<int>(std::ceil((top + ViewLength()) / LinePitch())) * Columns(), _count);

    // A hidden list shows nothing, so that no cell wakes up later with an item that is gone.
    const bool isShown = node().activeInHierarchy();
    // Cells are freed before new ones are sought, so scrolling reuses them instead of building
    // more.
    for (const auto& cell : _cells) {
        if (cell->index == kUnused || (isShown && cell->index >= first && cell->index < end)) continue;
        cell->index = kUnused;
        cell->node->SetActive(false);
        cell->node->name = kSpareName;
    }
    if (!isShown) return;

    // `_count` is read again on each pass, as `show` may change it.
    for (int index = first; index < std::min(end, _count); ++index) {
        Cell& cell = CellFor(index);
        Place(*cell.node, index);
        cell.node->SetActive(true);
        if (!std::exchange(cell.isFilled, true)) cell.show(index);
    }
}

RecyclingList::Cell& RecyclingList::CellFor(int index) {
    const auto indexOf = [](const auto& cell) { return cell->index; };
    if (const auto own = std::ranges::find(_cells, index, indexOf); own != _cells.end()) return **own;

    auto spare = std::ranges::find(_cells, kUnused, indexOf);
    if (spare == _cells.end()) {
        Node& node = content().AddChild(kSpareName).Hidden();
        // Placed before it is built, so that `_build` gets a node that already has its box.
        Place(node, index);
        spare = _cells.insert(_cells.end(), std::make_unique<Cell>(Cell{&node, _build(node)}));
    }
    (*spare)->index = index;
    (*spare)->isFilled = false;
    return **spare;
}

void RecyclingList::Place(Node& cell, int index) const {
    const float room = node().Size().x - _layout.padding.left - _layout.padding.right;
    const float gaps = (Columns() - 1) * _layout.gap.x;
    const float width = _layout.size.x > 0 ? _layout.size.x : (room - gaps) / Columns();
    // Centres columns of fixed width: room 320, 3 columns of 80 and gaps of 20 in all leave 60, so
    // 30 on either side. Shared widths leave nothing over.
    const float left = _layout.padding.left + (room - gaps - width * Columns()) / 2;
    cell.Box(left + index % Columns() * (width + _layout.gap.x),
             _layout.padding.top + static_cast<float>(LineOf(index)) * LinePitch(), width, _layout.size.y);
}

}  // namespace tavern
