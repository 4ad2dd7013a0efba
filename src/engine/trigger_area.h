#pragma once

#include <vector>

#include "engine/node.h"

namespace tavern {

// The node's rectangle as an area that notices other areas. Only areas with a listener look for others.
// Overlaps are found once a frame, after everything has moved; a hidden area simply leaves.
class TriggerArea : public Component {
public:
    Event<Node&> entered;
    Event<Node&> left;

    // The nodes of the areas that overlap this one, in the order they came. Kept only while listened to.
    const std::vector<Handle<Node>>& inside() const { return _inside; }

    static void CheckAll();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Check(const std::vector<Handle<TriggerArea>>& areas);

    Rect _bounds;
    std::vector<Handle<Node>> _inside;
};

}  // namespace tavern
