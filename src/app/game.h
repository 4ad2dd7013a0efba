#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/engine.h"
#include "engine/ui/input.h"
#include "platform/desktop/desktop_platform.h"

namespace tavern {

// What is handed to a game besides its command line.
struct Surroundings {
    uint64_t seed = 1;
    // Empty for the desktop's own.
    std::string systemLanguage;
    // Null for the machine's clock. Otherwise it must outlive the game.
    const ManualClock* clock = nullptr;
    // Links, notifications and the clipboard are recorded and do not reach the desktop.
    bool isHeadless = false;
};

// One run of the game, with or without a window. The first step builds the first scene.
class Game {
public:
    // Throws, with a message for the player, on bad settings or tables and on a home that is in use.
    Game(const Options& options, const Surroundings& surroundings);

    void Step(double seconds);
    // Delivers the answers of services; all that a step does while the game is paused.
    void Pump();

    DesktopPlatform& platform() { return *_platform; }
    Engine& engine() { return _engine; }
    Input& input() { return _input; }

private:
    // First, so that a scene can still use it while being torn down.
    std::unique_ptr<DesktopPlatform> _platform;
    Engine _engine;
    Input _input;
};

}  // namespace tavern
