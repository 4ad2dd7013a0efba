#pragma once

#include "engine/ui/touchable.h"

namespace tavern {

// The node of the front-most Touchable on a pixel, going by the order of drawing; null when there is none.
// `assumed` counts as touchable everywhere, which tells whether anything hides, clips or covers it there.
Node* HitTest(Vec2 pixel, const Node* assumed = nullptr);

// The node's enabled Touchable, or null.
Touchable* TouchableOn(const Node& node);
Touchable* TouchableAt(Vec2 pixel);

}  // namespace tavern
