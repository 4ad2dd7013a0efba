/*
 * Runs the game in a window: it reads the options, builds the game with a random seed, adds the
 * audio device and starts the window loop. A std::exception on the way ends as a message on stderr
 * and exit code 1.
 */
#include <fmt/format.h>

#include <random>

#include "app/game.h"
#include "app/options.h"
#include "engine/audio/audio_device.h"
#include "engine/render/window.h"

namespace tavern {
namespace {

constexpr const char* kTitle = "Velka's Tavern";

void Play(const Options& options) {
    Game game(options, {.seed = std::random_device()()});
    game.engine().persistent().AddChild("AudioDevice").Add<AudioDevice>();
    WindowOptions look{.title = kTitle, .icon = "ui/hotteok"};
    if (options.size) look.size = Vec2{options.size->width, options.size->height};
    Window(game.engine(), look).Run([&game] { game.Pump(); });
}

}  // namespace
}  // namespace tavern

int main(int argc, char** argv) {
    try {
        // A request for help yields no options, so nothing is played and the exit code is 0.
        if (const auto options = tavern::ParseOptions(argc, argv, tavern::kTitle)) tavern::Play(*options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tavern: {}\n", error.what());
        return 1;
    }
}
