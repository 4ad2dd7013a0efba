#pragma once

#include "engine/tween.h"

namespace tavern {

class Node;

// A painted paper scroll hides the change of scene: it slides over the title and off the main screen.
// Each adds the scroll to `layer`, which covers the whole canvas, and starts it moving.
Tween SlideScrollIn(Node& layer);
void SlideScrollOut(Node& layer);

}  // namespace tavern
