/*
 * Times the work behind scrolling and tapping a long list, and the speed of the whole game under
 * its test driver. The list benchmarks share one builder and differ in what they repeat: a step
 * after setting the offset, or a hit test alone.
 */
#include <benchmark/benchmark.h>

#include "driver/playthrough.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack.h"

namespace tavern {
namespace {

// A full-screen list of 200 culled rows of ten nodes each.
ScrollView& BuildList(Engine& engine) {
    Node& canvas = engine.scene().AddChild("Canvas");
    canvas.Add<Canvas>();
    auto& list = canvas.AddChild("List").Fill().Add<ScrollView>();
    list.content().Add<Stack>(StackLayout{.gap = 8, .fit = true});
    for (int row = 0; row < 200; ++row) {
        Node& slot = list.content().AddChild("Slot").Top(0, 110);
        Node& body = slot.AddChild("Row").Fill();
        for (int i = 0; i < 8; ++i) body.AddChild("Button").Box(i * 80, 0, 70, 100).Add<Button>();
        list.Cull(slot, body);
    }
    // The hit test benchmark takes no step of its own, so this one, of no length, is the only one
    // that its list gets.
    engine.Step(0);
    return list;
}

void StepList(benchmark::State& state, float unitsPerFrame) {
    Engine engine;
    ScrollView& list = BuildList(engine);
    for (auto _ : state) {
        // The remainder wraps the list back towards its top once the offset passes the end. At
        // rest the same offset is still set every frame.
        list.SetOffset(std::fmod(list.Offset() + unitsPerFrame, list.MaxOffset()));
        engine.Step(1.0 / 60);
    }
}
BENCHMARK_CAPTURE(StepList, resting, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StepList, scrolling, 30)->Unit(benchmark::kMicrosecond);

void HitTestInList(benchmark::State& state) {
    Engine engine;
    BuildList(engine);
    for (auto _ : state) benchmark::DoNotOptimize(HitTest({20, 20}));
}
BENCHMARK(HitTestInList)->Unit(benchmark::kMicrosecond);

// The counter is seconds of play per second: how much faster than real time the driver runs.
void DriveNewGame(benchmark::State& state) {
    Playthrough game;
    game.Start();
    for (auto _ : state) game.Wait(1);
    // An iteration plays one second, so 500 iterations in 2 s read as 250.
    state.counters["speed"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(DriveNewGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavern
