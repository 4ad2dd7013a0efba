#pragma once

namespace tavern {

class GameManager;
class Node;
class TextField;

// The screens that BuildSettings puts together.
void BuildResetConfirm(GameManager& hub);
void BuildProfile(GameManager& hub);
void BuildPowerSaving(GameManager& hub);

// Dresses a node as a white box to type in.
TextField& InputBox(Node& node, float textSize);

}  // namespace tavern
