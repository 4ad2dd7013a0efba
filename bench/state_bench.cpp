#include <benchmark/benchmark.h>

#include "state/gold_string_changer.h"
#include "state/state_rig.h"
#include "tables/content_tables.h"

namespace tavern {
namespace {

// Every row at its highest level and every scene seen: the largest amounts and the longest file.
struct LateGame : StateRig {
    LateGame() {
        Launch();
        for (auto& [name, level] : data().buildLv) level = data().maxUpgradeLV;
        for (auto& [name, level] : data().guardianLv) level = data().maxUpgradeLV;
        for (const DialogList& row : DialogList::All()) data().dialogList.push_back(row.DialogId);
        data().SetTouchPercent(5);
        data().RenewIncomes();
    }
};

void RecomputeIncomesAndAttacks(benchmark::State& state) {
    const LateGame game;
    for (auto _ : state) {
        game.data().RenewIncomes();
        game.data().RenewAttacks();
    }
}
BENCHMARK(RecomputeIncomesAndAttacks)->Unit(benchmark::kMicrosecond);

// The files are in memory, so this leaves out the disk's own time.
void SaveWithBackups(benchmark::State& state) {
    const LateGame game;
    for (auto _ : state) game.data().SetSaveData(true);
}
BENCHMARK(SaveWithBackups)->Unit(benchmark::kMillisecond);

void LoadAndStartTheState(benchmark::State& state) {
    LateGame game;
    game.data().SetSaveData(false);
    for (auto _ : state) game.Launch();
}
BENCHMARK(LoadAndStartTheState)->Unit(benchmark::kMillisecond);

void AmountAsText(benchmark::State& state) {
    const LateGame game;
    for (auto _ : state) benchmark::DoNotOptimize(GoldStringChanger::GetGoldString(game.data().incGold));
}
BENCHMARK(AmountAsText);

}  // namespace
}  // namespace tavern
