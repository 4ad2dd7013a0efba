#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "driver/mid_game.h"
#include "driver/playthrough.h"
#include "flow/game_manager.h"
#include "state/data_manager.h"
#include "tables/economy_tables.h"
#include "tables/table_store.h"

namespace tavern {
namespace {

double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

template <class Data>
std::string EveryRowAt(int level) {
    std::string levels;
    for (const Data& row : Data::All()) levels += fmt::format(R"(,"{}": {})", row.name, level);
    return "{" + levels.substr(1) + "}";
}

// The lists at their busiest: every row open in Max mode, and the auto-tap running. The compact list has the
// most rows in view.
void FrameWithEveryRowInMaxMode(benchmark::State& state) {
    TableStore::LoadShipped();
    const std::string save =
        fmt::format(R"({{"buildLv": {}, "guardianLv": {}, "buildBtnGrade": 4, "guardianBtnGrade": 4,
                         "skillonTimer1": 1000000, "isBuildSimple": {}}})",
                    EveryRowAt<BuildData>(200), EveryRowAt<GuardianData>(1), state.range(0) != 0);
    Playthrough game;
    game.Start({.save = MidGameSave({.save = save, .hotteok = 1e40})});
    game.WaitUntil([] { return DataManager::instance && DataManager::instance->isSetOn; }, 60);
    game.Wait(2);
    // A frame of an idle list would measure nothing.
    const DataManager& data = *DataManager::instance;
    const int tapsBefore = data.ach_touchCount;
    if (!GameManager::instance->isSkill1On || data.buildBtnGrade != UpgradeBtnGrade::Max) {
        return state.SkipWithError("the auto-tap is not running in Max mode");
    }
    // The mean hides the rare dear frame: `slowestFrameUs` is the most processor time that one frame took.
    double slowest = 0;
    for (auto _ : state) {
        const double start = ThreadMicroseconds();
        game.Step();
        slowest = std::max(slowest, ThreadMicroseconds() - start);
    }
    state.counters["slowestFrameUs"] = slowest;
    if (data.ach_touchCount == tapsBefore) state.SkipWithError("the auto-tap tapped nothing");
}
BENCHMARK(FrameWithEveryRowInMaxMode)->ArgName("compact")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavern
