#pragma once

namespace tavern {

class Engine;
class Node;

// Tells the engine how to build each of the game's scenes.
void RegisterScenes(Engine& engine);

void BuildMainScene(Node& root);
// Settles the scene's language: the save's, or else the system's.
void AddTextManager(Node& root);

}  // namespace tavern
