#include <benchmark/benchmark.h>

#include <ctime>

#include "app/game.h"
#include "driver/mid_game.h"
#include "driver/playthrough.h"
#include "engine/render/frame.h"
#include "engine/render/software_renderer.h"
#include "flow/game_manager.h"
#include "state/data_manager.h"

namespace tavern {
namespace {

constexpr int kSecondsPlayed = 10;

struct Spell {
    double cpuSeconds = 0;
    double earned = 0;
};

// Plays as a window without a GPU would: every frame stepped and painted, at the rate that the game asks for.
Spell Play(bool savesPower) {
    Playthrough run;
    run.Start({.save = MidGameSave({.save = R"({"buildLv": {"E001": 50, "E002": 50},
                                                "guardianLv": {"G001": 5, "G002": 5, "G003": 5}})"})});
    run.Wait(3);
    if (savesPower) GameManager::instance->OnPowerSavingMode();

    SoftwareRenderer renderer;
    const int rate = Engine::Current().targetFrameRate;
    const auto play = [&](int seconds) {
        for (int frame = 0; frame < seconds * rate; ++frame) {
            run.game().Step(1.0 / rate);
            renderer.Render(DrawFrame());
        }
    };
    play(2);  // Rasterises the pictures.

    const BigAmount before = DataManager::instance->nowGold();
    const std::clock_t start = std::clock();
    play(kSecondsPlayed);
    return {static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC,
            (DataManager::instance->nowGold() - before).ToDouble()};
}

// The aim is a `cpuShare` of at most 0.25 with an `earnedShare` of 1.
void PowerSavingAgainstNormalScreen(benchmark::State& state) {
    for (auto _ : state) {
        const Spell normal = Play(false);
        const Spell saving = Play(true);
        state.counters["normalMsASecond"] = normal.cpuSeconds * 1000 / kSecondsPlayed;
        state.counters["savingMsASecond"] = saving.cpuSeconds * 1000 / kSecondsPlayed;
        state.counters["cpuShare"] = saving.cpuSeconds / normal.cpuSeconds;
        state.counters["earnedShare"] = saving.earned / normal.earned;
    }
}
BENCHMARK(PowerSavingAgainstNormalScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavern
