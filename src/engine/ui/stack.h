#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/node.h"

namespace tavern {

enum class Flow { vertical, horizontal, grid };

struct StackLayout {
    Flow flow = Flow::vertical;
    // Of a grid, which fills line by line.
    int columns = 1;
    float gap = 0;
    // Between the lines of a grid, where that differs from `gap`.
    std::optional<float> lineGap;
    Insets padding;
    // Where the children gather when there is room to spare, and how unequal ones line up.
    Vec2 align = anchor::center;
    bool reversed = false;
    // Resizes the node around its pivot to hold the children: its width when horizontal, else its height.
    bool fit = false;
};

// Lines up its node's active children: `node.Add<Stack>(StackLayout{.gap = 8, .fit = true})`.
// It sets their positions and never their sizes; one that stretches across the flow keeps its own margins.
// It follows by itself when children come, go or change size.
class Stack : public Component {
public:
    explicit Stack(const StackLayout& layout = {}) : _layout(layout) {}

    const StackLayout& layout() const { return _layout; }
    void SetLayout(const StackLayout& layout);
    // Catches up now, for code that reads positions before the end of the frame.
    void Refresh();

    void OnEnable() override { Refresh(); }
    void Start() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    struct Item {
        Node* node = nullptr;
        Stack* inner = nullptr;
        Vec2 size;
    };

    void Gather();
    void Arrange();
    size_t ItemsPerLine() const;
    Vec2 Measure(std::span<const Item> line) const;
    void Place(Node& child, Vec2 corner, const Rect& own) const;

    StackLayout _layout;
    std::vector<Item> _items;
    std::optional<unsigned> _revision;
    Vec2 _size;
};

}  // namespace tavern
