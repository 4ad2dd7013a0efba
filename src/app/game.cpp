/*
 * Assembles a run in dependency order: the platform, the engine and its input, then the tables,
 * the screen and the scenes. Step hands over the platform's pending answers before it advances the
 * engine, so the scenes see them within the same step.
 */
#include "app/game.h"

#include "app/scenes.h"
#include "engine/assets.h"
#include "engine/problems.h"
#include "tables/table_store.h"

namespace tavern {

Game::Game(const Options& options, const Surroundings& surroundings)
    : _platform(MakeDesktopPlatform({.home = options.home,
                                     .dataFolder = AssetRoot(),
                                     .overrides = options.settings,
                                     .systemLanguage = surroundings.systemLanguage,
                                     .clock = surroundings.clock,
                                     .isHeadless = surroundings.isHeadless})),
      _engine(surroundings.seed),
      _input(_engine) {
    TableStore::LoadShipped();
    Screen screen;
    // Without a size option the screen keeps its default size. The safe area adds only its top and
    // bottom insets.
    if (options.size) screen.size = {options.size->width, options.size->height};
    const SafeInsets insets = _platform->device.SafeArea();
    screen.unsafe = {.top = static_cast<float>(insets.top), .bottom = static_cast<float>(insets.bottom)};
    _engine.SetScreen(screen);
    RegisterScenes(_engine);
    _engine.LoadScene("Bridge");
}

void Game::Step(double seconds) {
    Pump();
    _engine.Step(seconds);
}

void Game::Pump() {
    Guarded([this] { _platform->Pump(); });
}

}  // namespace tavern
