#pragma once

namespace tavern {

class Node;

// The paper scroll that hides a change of scene: it slides over the old one and off the new one.
namespace widgets {

// How far to the side it is out of sight on any screen.
inline constexpr float kSceneScrollTravel = 1100;

// A new child that covers `layer` while its x is 0.
Node& SceneScroll(Node& layer, const char* emblem = "hotteok/Gold_00B");
// Covers `layer` now, then slides away and is gone.
void PlayOpeningScroll(Node& layer);

}  // namespace widgets
}  // namespace tavern
