#pragma once

#include "engine/node.h"

namespace tavern {

class DrawList;

// Where and how strongly one node is drawn.
struct DrawState {
    // From the node's coordinates to pixels.
    Affine transform;
    // The node's rectangle in its own coordinates.
    Rect rect;
    // The product of the alphas of the node and its ancestors.
    float alpha = 1;
};

// A component that can be seen. It is drawn while it is enabled and its node is active and visible.
class Graphic : public Component {
public:
    Color color;

    // Changes nothing that the game can observe.
    virtual void Draw(DrawList& list, const DrawState& state) const = 0;

protected:
    void OnAdded() override { node()._graphics.push_back(this); }
};

}  // namespace tavern
