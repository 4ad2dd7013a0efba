#include "app/scenes.h"

#include "engine/engine.h"

namespace tavern {

void RegisterScenes(Engine& engine) {
    engine.RegisterScene("Bridge", [](Node&) {});  // PENDING
}

}  // namespace tavern
