#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace tavern {

struct CellLayout {
    // A width of zero shares the list's width among the columns.
    Vec2 size;
    int columns = 1;
    Vec2 gap;
    Insets padding;
};

// A vertical list of any number of equal cells that builds only as many as are in view, and reuses them.
//
//     auto& list = node.Add<RecyclingList>(CellLayout{.size = {0, 120}}, [this](Node& cell) {
//         auto& row = BuildRow(cell);
//         return [this, &row](int index) { row.Show(_items[index]); };
//     });
//     list.SetCount(_items.size());
class RecyclingList : public ScrollView {
public:
    // Fills a cell with an item, and may name its node after it. The cell is active by then; it is hidden
    // when the item scrolls out of view.
    using ShowItem = std::function<void(int index)>;
    using BuildCell = std::function<ShowItem(Node& cell)>;

    RecyclingList(const CellLayout& layout, BuildCell build) : _layout(layout), _build(std::move(build)) {}

    int count() const { return _count; }
    // Call it whenever the items change: the cells in view are filled anew, and the list stays where it is.
    void SetCount(size_t count);
    void SetLayout(const CellLayout& layout);
    // The offset that puts an item's line at the top.
    float OffsetOf(int index) const;
    // The cell that shows an item; null when it is out of view.
    Node* CellOf(int index) const;

protected:
    void OnViewChanged() override;

private:
    static constexpr int kUnused = -1;

    struct Cell {
        Node* node = nullptr;
        ShowItem show;
        int index = kUnused;
        bool isFilled = false;
    };

    Cell& CellFor(int index);
    void Place(Node& cell, int index) const;
    int Columns() const { return std::max(_layout.columns, 1); }
    int LineOf(int index) const { return index / Columns(); }
    float LinePitch() const { return std::max(_layout.size.y + _layout.gap.y, 1.0f); }

    CellLayout _layout;
    BuildCell _build;
    std::vector<std::unique_ptr<Cell>> _cells;
    int _count = 0;
};

}  // namespace tavern
