/*
 * Finds what a pointer touches by walking the drawn tree from front to back. HitTest tries the
 * canvases from the last shown to the first, and HitIn searches children before their parent. A
 * canvas or branch without a hit lets the pixel fall through to what lies behind it.
 */
#include "engine/ui/hit_test.h"

#include <algorithm>
#include <vector>

#include "engine/canvas.h"

namespace tavern {
namespace {

Node* HitIn(Node& node, Vec2 pixel, const Node* assumed) {
    if (node.clips && !node.ScreenRect().Contains(pixel)) return nullptr;

    // Among the children that are hit, the one drawn last: the highest order, then the latest added.
    Node* front = nullptr;
    int frontOrder = 0;
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        Node& branch = **child;
        // Walking from the latest child, an equal order cannot replace the front one. With orders
        // 0, 1, 1 the third child wins if it is hit, and the others are not searched.
        if (!branch.activeInHierarchy() || !branch.visible || (front && branch.sortOrder <= frontOrder))
            continue;
        if (Node* hit = HitIn(branch, pixel, assumed)) {
            front = hit;
            frontOrder = branch.sortOrder;
        }
    }
    if (front) return front;

    const Touchable* control = TouchableOn(node);
    // `assumed` need not cover the pixel, but it still has to get past the clipping, visibility
    // and front checks above.
    return &node == assumed || (control && control->Covers(pixel)) ? &node : nullptr;
}

}  // namespace

Node* HitTest(Vec2 pixel, const Node* assumed) {
    const std::vector<Canvas*> canvases = Canvas::Shown();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (!(*canvas)->Viewport().Contains(pixel)) continue;
        if (Node* hit = HitIn((*canvas)->node(), pixel, assumed)) return hit;
    }
    return nullptr;
}

Touchable* TouchableOn(const Node& node) {
    for (const auto& component : node.components()) {
        auto* control = dynamic_cast<Touchable*>(component.get());
        if (control && control->IsRunning()) return control;
    }
    return nullptr;
}

Touchable* TouchableAt(Vec2 pixel) {
    const Node* hit = HitTest(pixel);
    return hit ? TouchableOn(*hit) : nullptr;
}

}  // namespace tavern
