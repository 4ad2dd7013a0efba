#include <benchmark/benchmark.h>

#include "engine/assets.h"
#include "tables/content_tables.h"
#include "tables/table_store.h"

namespace tavern {
namespace {

// Reading, resolving and checking every table and text. The aim is under 50 ms.
void LoadTablesAndTexts(benchmark::State& state) {
    for (auto _ : state) TableStore::Load(AssetPath("tables"), AssetPath("text"));
    state.counters["texts"] = TransText::CountEntities();
}
BENCHMARK(LoadTablesAndTexts)->Unit(benchmark::kMillisecond);

void LookUpText(benchmark::State& state) {
    TableStore::LoadShipped();
    for (auto _ : state)
        benchmark::DoNotOptimize(TransText::GetEntity("Guardian_G009")->text.In(Language::de));
}
BENCHMARK(LookUpText);

}  // namespace
}  // namespace tavern
