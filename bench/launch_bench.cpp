#include <benchmark/benchmark.h>

#include <chrono>

#include "app/game.h"
#include "driver/mid_game.h"
#include "driver/playthrough.h"
#include "engine/render/frame.h"

namespace tavern {
namespace {

using Stopwatch = std::chrono::steady_clock;

// From the start of the game to the title drawn whole, with nothing rasterised yet. The target is 0.5 s.
void LaunchToTitle(benchmark::State& state) {
    for (auto _ : state) {
        ForgetRasterisedPictures();
        Playthrough game;
        game.Start({.staysOnTitle = true});
        game.Step();
        benchmark::DoNotOptimize(CaptureScreen());
    }
}
BENCHMARK(LaunchToTitle)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the player waits until the main screen takes input: the title's own length and the scroll that
// uncovers the tavern, and on top of them all the work of starting, stepping and drawing both scenes for the
// first time. The target is 3 s, for a first launch (0) and for a game well under way (1).
void LaunchToTavern(benchmark::State& state) {
    const bool isNewGame = state.range(0) == 0;
    for (auto _ : state) {
        ForgetRasterisedPictures();
        const auto launch = Stopwatch::now();
        Playthrough game;
        game.Start({.save = isNewGame ? std::string() : MidGameSave(), .staysOnTitle = true});
        game.Step();
        DrawFrame();
        game.EnterTavern();
        if (!game.WaitUntil([&game] { return !game.Shown("SceneScroll"); }, 3))
            state.SkipWithError("covered");
        DrawFrame();
        const std::chrono::duration<double> work = Stopwatch::now() - launch;
        state.SetIterationTime(work.count() + game.game().engine().realTime());
        state.counters["workMs"] = work.count() * 1000;
    }
}
BENCHMARK(LaunchToTavern)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace tavern
