/*
 * Times whole engine steps of a sixtieth of a second over two scenes: one where 2000 nodes turn
 * and 1500 of them also move by endless tweens, and one whose nodes sit under an inactive page.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/tween.h"

namespace tavern {
namespace {

struct Spinner : Component {
    void Update() override { node().rotation += DeltaTime(); }
};

void StepTweensAndNodes(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 2000; ++i) {
        Node& node = engine.scene().AddChild("node");
        node.Add<Spinner>();
        if (i < 1500)
            tween::Move(node, {i, i}, 1 + i % 7).SetEase(Ease::outBack).SetLoops(kForever, Loop::yoyo);
    }
    for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(StepTweensAndNodes)->Unit(benchmark::kMicrosecond);

void StepHiddenNodes(benchmark::State& state) {
    Engine engine;
    Node& page = engine.scene().AddChild("page");
    for (int i = 0; i < state.range(); ++i) page.AddChild("node").Add<Spinner>();
    engine.Step(1.0 / 60);
    page.SetActive(false);
    for (auto _ : state) engine.Step(1.0 / 60);
}
// Argument 0 is the baseline, so what 20000 adds to its time is the cost of the hidden nodes.
BENCHMARK(StepHiddenNodes)->Arg(0)->Arg(20000);

}  // namespace
}  // namespace tavern
