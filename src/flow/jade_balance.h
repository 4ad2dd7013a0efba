#pragma once

namespace tavern {

class Node;

// A pill that follows the player's jade while it is shown.
void BuildJadeBalance(Node& node);

}  // namespace tavern
