/*
 * Positions a node's active children in lines and, if asked, resizes the node to hold them.
 * Refresh is the way in: it gathers the children again when their revision has changed, lets inner
 * stacks settle first, and arranges only when a child's size, the children or the node's own size
 * differ from last time. Arrange measures all lines before it places any, because alignment needs
 * the size of the whole block.
 */
#include "engine/ui/stack.h"

#include <algorithm>
#include <utility>

namespace tavern {

void Stack::SetLayout(const StackLayout& layout) {
    _layout = layout;
    // An empty revision equals no number, so the next Refresh gathers and arranges even if the
    // children are the same.
    _revision.reset();
}

void Stack::Refresh() {
    bool changed = _revision != node().childrenRevision();
    if (changed) Gather();
    for (Item& item : _items) {
        // Inside out, since a stack that fits its children has no size before it is arranged.
        if (item.inner && item.inner->enabled()) item.inner->Refresh();
        changed |= std::exchange(item.size, item.node->size) != item.node->size;
    }
    if (!changed && _size == node().Size()) return;
    Arrange();
    // Read again after Arrange, which may have resized the node to fit; the old size would cause
    // another arrangement next time.
    _size = node().Size();
}

void Stack::Gather() {
    _revision = node().childrenRevision();
    _items.clear();
    for (const auto& child : node().children()) {
        if (child->activeSelf() && child->IsAlive()) _items.push_back({child.get(), child->Get<Stack>()});
    }
    if (_layout.reversed) std::ranges::reverse(_items);
}

// At least 1, since Arrange steps by this number and a step of 0 would never end.
size_t Stack::ItemsPerLine() const {
    if (_layout.flow == Flow::horizontal) return std::max<size_t>(_items.size(), 1);
    return _layout.flow == Flow::grid ? std::max(_layout.columns, 1) : 1;
}

Vec2 Stack::Measure(std::span<const Item> line) const {
    // Starting at minus one gap cancels the one added before the first item: three items of 50
    // with a gap of 8 give -8 + 3 * 58 = 166.
    Vec2 extent{-_layout.gap, 0};
    for (const Item& item : line) {
        const Vec2 size = item.node->Size();
        extent = {extent.x + _layout.gap + size.x, std::max(extent.y, size.y)};
    }
    return extent;
}

// Every flow is lines of items: one item a line, all on one line, or so many columns.
void Stack::Arrange() {
    const float lineGap = _layout.lineGap.value_or(_layout.gap);
    std::vector<std::span<const Item>> lines;
    Vec2 block;
    for (size_t first = 0; first < _items.size(); first += ItemsPerLine()) {
        lines.emplace_back(&_items[first], std::min(ItemsPerLine(), _items.size() - first));
        const Vec2 extent = Measure(lines.back());
        block = {std::max(block.x, extent.x), block.y + extent.y + (first > 0 ? lineGap : 0)};
    }

    const Insets& padding = _layout.padding;
    const Vec2 needed = block + Vec2{padding.left + padding.right, padding.top + padding.bottom};
    if (_layout.fit) {
        float Vec2::*along = _layout.flow == Flow::horizontal ? &Vec2::x : &Vec2::y;
        // Adds the shortfall instead of assigning the total, as `size` and Size() can differ on a
        // stretched node: 300 needed against a Size() of 240 adds 60.
        node().size.*along += needed.*along - node().Size().*along;
    }

    const Rect own = node().LocalRect();
    // Spare room is shared out by the alignment: 100 to spare at 0.5 starts the block 50 further
    // in. When the children overflow, the spare is negative and a centred block sticks out equally
    // at both ends.
    Vec2 start = own.Min() + Vec2{padding.left, padding.top} + (own.Size() - needed) * _layout.align;
    for (const auto& line : lines) {
        const Vec2 extent = Measure(line);
        // A grid's short last line keeps to the columns.
        float x = start.x + (_layout.flow == Flow::grid ? 0 : (block.x - extent.x) * _layout.align.x);
        for (const Item& item : line) {
            const Vec2 size = item.node->Size();
            Place(*item.node, {x, start.y + (extent.y - size.y) * _layout.align.y}, own);
            x += size.x + _layout.gap;
        }
        start.y += extent.y + lineGap;
    }
}

// Moves the child by the distance from its present corner to the wanted one, so its anchors and
// pivot need no special cases. Across the flow, a child whose two anchors differ is left where it
// is.
void Stack::Place(Node& child, Vec2 corner, const Rect& own) const {
    const Vec2 shift = corner - (child.ToParent(own).origin + child.LocalRect(own.Size()).Min());
    if (_layout.flow != Flow::vertical || child.anchorMin.x == child.anchorMax.x) child.position.x += shift.x;
    if (_layout.flow != Flow::horizontal || child.anchorMin.y == child.anchorMax.y)
        child.position.y += shift.y;
}

}  // namespace tavern
