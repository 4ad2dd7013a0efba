#pragma once

namespace tavern {

class Node;

// The percentage that swells over a facility or staff row that has passed a milestone. It shows the game
// state's `IncreaseCount`, takes its style from the row's name, and removes itself.
void ShowUpgradeEffect(Node& row);

}  // namespace tavern
