#pragma once

namespace tavern {

class Engine;

// Tells the engine how to build each of the game's scenes.
void RegisterScenes(Engine& engine);

}  // namespace tavern
