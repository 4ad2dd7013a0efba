#include <benchmark/benchmark.h>

#include "platform/desktop/files.h"
#include "state/gold_string_changer.h"
#include "state/state_rig.h"
#include "support/temp_folder.h"
#include "tables/content_tables.h"

namespace tavern {
namespace {

// Every row at its highest level and every scene seen: the largest amounts and the longest file.
struct LateGame : StateRig {
    explicit LateGame(Storage* files = nullptr) : StateRig(files) {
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

// Real files, written and renamed as the game does, but without waiting for the disk to sync them.
class UnsyncedFolder final : public Storage {
public:
    bool Exists(const std::string& name) const override { return FileExists(_folder.Path() / name); }
    Bytes Read(const std::string& name) const override { return ReadFile(_folder.Path() / name); }
    void Write(const std::string& name, std::string_view content) override {
        ReplaceFile(_folder.Path() / name, content, Durability::relaxed);
    }
    void Remove(const std::string& name) override { RemoveFile(_folder.Path() / name); }

private:
    TempFolder _folder;
};

void SaveWithBackupsToFiles(benchmark::State& state) {
    UnsyncedFolder folder;
    const LateGame game(&folder);
    for (auto _ : state) game.data().SetSaveData(true);
    state.counters["bytes"] = static_cast<double>(folder.Read("save.dat").size());
}
BENCHMARK(SaveWithBackupsToFiles)->Unit(benchmark::kMillisecond);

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
