/*
 * Turns anchors, pivot, size and position into rectangles and transforms. The placing methods
 * write those fields and return the node for chaining. The geometry methods work from the fields
 * each time, climbing the parents up to a canvas or the root, so a changed field shows in the next
 * call.
 */
#include "engine/canvas.h"
#include "engine/node.h"

namespace tavern {

Node& Node::At(Vec2 offset) {
    position = offset;
    return *this;
}

Node& Node::Sized(Vec2 newSize) {
    size = newSize;
    return *this;
}

Node& Node::Pin(Vec2 point, Vec2 offset, Vec2 newSize) {
    anchorMin = anchorMax = point;
    size = newSize;
    // Moves from the pinned point to the pivot. A 100 by 40 box pinned top right at (-10, 10) with
    // a central pivot gets position (-60, 30), so its right edge lies 10 inside the parent's.
    position = offset + (pivot - point) * size;
    return *this;
}

Node& Node::Box(float x, float y, float w, float h) {
    return Pin(anchor::topLeft, {x, y}, {w, h});
}

Node& Node::Fill(Insets margins) {
    anchorMin = anchor::topLeft;
    anchorMax = anchor::bottomRight;
    // Negative because the size is added to the parent's. Margins of 10 and 20 in a parent 200
    // wide give -30, hence a width of 170.
    size = {-margins.left - margins.right, -margins.top - margins.bottom};
    position = Vec2{margins.left, margins.top} + pivot * size;
    return *this;
}

Node& Node::Fill(float margin) {
    return Fill({margin, margin, margin, margin});
}

Node& Node::Top(float y, float height, float left, float right) {
    // The bottom margin is chosen so that size.y comes out as `height`; with both vertical anchors
    // then at 0, nothing stretches downwards.
    Fill({left, y, right, -y - height});
    anchorMax.y = 0;
    return *this;
}

Node& Node::Bottom(float y, float height, float left, float right) {
    // Mirrors Top: size.y is again `height`, and both vertical anchors end at 1, the parent's
    // bottom edge.
    Fill({left, -y - height, right, y});
    anchorMin.y = 1;
    return *this;
}

Node& Node::Pivot(Vec2 point) {
    // `size` is enough even for a stretched node, since ToParent moves the anchor point with the
    // pivot and so covers the parent's share.
    position += (point - pivot) * size;
    pivot = point;
    return *this;
}

Node& Node::Hidden() {
    SetActive(false);
    return *this;
}

Vec2 Node::Size() const {
    if (_canvas) return _canvas->Size();
    if (anchorMin == anchorMax || !_parent) return size;
    return _parent->Size() * (anchorMax - anchorMin) + size;
}

Rect Node::LocalRect() const {
    const Vec2 full = Size();
    return {-pivot.x * full.x, -pivot.y * full.y, full.x, full.y};
}

Rect Node::LocalRect(Vec2 parentSize) const {
    const Vec2 full = _canvas ? _canvas->Size() : parentSize * (anchorMax - anchorMin) + size;
    return {-pivot.x * full.x, -pivot.y * full.y, full.x, full.y};
}

Affine Node::ToParent(const Rect& parentRect) const {
    const Vec2 point = anchorMin + (anchorMax - anchorMin) * pivot;
    return Affine::Of(parentRect.Min() + parentRect.Size() * point + position, scale, rotation);
}

Affine Node::ToCanvas() const {
    // A canvas node is the origin of canvas coordinates, so its own position, scale and rotation
    // do not count here.
    if (_canvas || !_parent) return {};
    return _parent->ToCanvas() * ToParent(_parent->LocalRect());
}

Affine Node::ToScreen() const {
    const Node* root = this;
    while (!root->_canvas && root->_parent) root = root->_parent;
    return root->_canvas ? root->_canvas->ToScreen() * ToCanvas() : ToCanvas();
}

Vec2 Node::PositionAt(Vec2 pixel) const {
    const Vec2 inParent = _parent->ToScreen().Inverse().Apply(pixel);
    // ToParent's origin is the anchor point plus the current position. Subtracting it cancels the
    // old position and leaves the offset from the anchor. Needs a parent.
    return position + inParent - ToParent(_parent->LocalRect()).origin;
}

}  // namespace tavern
