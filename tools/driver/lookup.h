#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/node.h"

// Finding nodes in the running game, as a player would see them.
namespace tavern {

// Every node for which `wanted` holds, shown or not, in tree order.
std::vector<Node*> NodesWhere(const std::function<bool(const Node&)>& wanted);
// Every node whose path ends in these whole names.
std::vector<Node*> NodesNamed(std::string_view path);

// Those of them that are shown. Much quicker, since it passes over the pages that are closed.
std::vector<Node*> ShownNodesNamed(std::string_view path);

// Active and visible, on a canvas that is switched on. It may still be covered or scrolled out of view.
bool IsShown(const Node& node);
// Whether a tap on the node's centre gets as far as the node.
bool IsReached(const Node& node);

}  // namespace tavern
