#pragma once

#include "engine/node.h"

// The pictures that the rebirth screens share.
namespace tavern {

// The lotus on its leaf, with its foot on `node`: 640 wide and 560 high with Velka standing in it. Each time
// it is shown it opens from a bud, after `delay` and over `seconds`, and she rises out of it.
void BloomingLotus(Node& node, double delay, double seconds);

// Petals and sparks that drift up from anywhere in `node` for as long as it is shown.
void RisingPetals(Node& node, float perSecond, float speed);

}  // namespace tavern
