#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "defence/enemy_generator.h"
#include "driver/mid_game.h"
#include "driver/playthrough.h"
#include "engine/render/frame.h"
#include "flow/fever_meter.h"
#include "flow/game_manager.h"
#include "state/data_manager.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kDay = 201;
constexpr double kWarmUpSeconds = 60;

// Days pass, but always into the same one.
void StepBusiestBattle(Playthrough& game) {
    DataManager::instance->stageNum = kDay;
    game.Step();
}

// All the staff at fever x4 against the largest wave, each guest taking sixteen hits.
void StartBusiestBattle(Playthrough& game) {
    game.Start({.save = MidGameSave({.save = R"({"stageNum": 201, "ach_bestStageNum": 500})"})});
    game.WaitUntil([] { return DataManager::instance && DataManager::instance->isSetOn; }, kWarmUpSeconds);

    DataManager& data = *DataManager::instance;
    for (const GuardianData& row : GuardianData::All().subspan(1)) {
        data.guardianLv[row.name] = 1;
        data.guardianAtk[row.name] = EnemyGenerator::instance->allEnemyHp / 16;
    }
    DataManager::UpgradeGuardianEvent(kAllRows);
    GameManager::instance->StopFeverTimer();
    GameManager::instance->feverMeter->SetState(3);
    for (int i = 0; i < kWarmUpSeconds * Driver::kFramesPerSecond; ++i) StepBusiestBattle(game);
}

// `newNodes` counts the guests, projectiles and numbers made after the pools are warm. `guests` is how many
// were on the field in an average frame, and `servedASecond` how busy the staff were. `timesRealTime` is how
// much faster than the clock the driver plays, drawing nothing.
void BusiestBattleStep(benchmark::State& state) {
    Playthrough game;
    StartBusiestBattle(game);
    const int nodes = game.Stats().nodes;
    double guests = 0;
    int served = 0;
    const auto start = Stopwatch::now();
    for (auto _ : state) {
        const int waiting = DataManager::instance->enemyCount;
        StepBusiestBattle(game);
        served += std::max(waiting - DataManager::instance->enemyCount, 0);
        guests += static_cast<double>(GameManager::instance->AliveEnemy.size());
    }
    const std::chrono::duration<double> spent = Stopwatch::now() - start;
    state.counters["newNodes"] = game.Stats().nodes - nodes;
    state.counters["guests"] = guests / static_cast<double>(state.iterations());
    state.counters["servedASecond"] =
        served * Driver::kFramesPerSecond / static_cast<double>(state.iterations());
    state.counters["timesRealTime"] =
        static_cast<double>(state.iterations()) / Driver::kFramesPerSecond / spent.count();
}
BENCHMARK(BusiestBattleStep)->Unit(benchmark::kMicrosecond)->Iterations(3600)->UseRealTime();

// A step and the draw list of the whole screen, frame by frame, once its pictures are rasterised. Like the
// window with a GPU, a frame waits at most 12 ms for a picture. `p99Us` and `worstUs` are of single frames,
// and `drawCalls` is the most that any frame took.
void BusiestBattleStepAndDraw(benchmark::State& state) {
    Playthrough game;
    StartBusiestBattle(game);
    for (int i = 0; i < Driver::kFramesPerSecond; ++i) StepBusiestBattle(game), DrawFrame();
    int most = 0;
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = Stopwatch::now();
        StepBusiestBattle(game);
        DrawFrame(start + DrawList::kRasterisingBudget);
        frames.push_back(std::chrono::duration<double, std::micro>(Stopwatch::now() - start).count());
        most = std::max(most, LastFrameDrawCalls());
    }
    std::ranges::sort(frames);
    state.counters["drawCalls"] = most;
    state.counters["p50Us"] = frames[frames.size() / 2];
    state.counters["p99Us"] = frames[frames.size() * 99 / 100];
    state.counters["worstUs"] = frames.back();
}
BENCHMARK(BusiestBattleStepAndDraw)->Unit(benchmark::kMicrosecond)->Iterations(3600)->UseRealTime();

}  // namespace
}  // namespace tavern
