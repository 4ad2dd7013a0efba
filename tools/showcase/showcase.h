#pragma once

namespace tavern {

class Node;

// A scene that puts everything the engine and the widgets can do on one screen, to be looked at after a
// change to either. `build/tavern-showcase` shows it in a window.
void BuildShowcase(Node& root);

}  // namespace tavern
