/*
 * Times the two costs of text on screen: setting and drawing a label whose text stays or changes,
 * and shaping an Arabic sentence with a colour tag and a placeholder in it.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/text/arabic_shaper.h"
#include "engine/text/label.h"
#include "engine/text/shaped_text.h"

namespace tavern {
namespace {

// Sets and draws an outlined label every frame; `shapings` is how often a frame had to shape it.
void SetAndDraw(benchmark::State& state, int step) {
    Engine engine;
    Atlas atlas;
    DrawList list(atlas);
    auto& label = engine.scene().AddChild("Counter").Add<Label>();
    label.outlineWidth = 3;
    const auto before = ShapedText::ShapeCount();
    // The step is added before the text is made, so a step of 7 starts at 482317, while a step of
    // 0 formats the same text every frame.
    for (int amount = 482'310; [[maybe_unused]] auto _ : state) {
        label.SetText(fmt::format("Hotteok <color=#F72469>{}</color>", amount += step));
        list.Begin({640, 1136});
        label.Draw(list, {.rect = {0, 0, 300, 40}});
    }
    // The count is divided by the iterations: one shaping in 1000 frames reads as 0.001.
    state.counters["shapings"] = {static_cast<double>(ShapedText::ShapeCount() - before),
                                  benchmark::Counter::kAvgIterations};
}
BENCHMARK_CAPTURE(SetAndDraw, UnchangedLabel, 0);
BENCHMARK_CAPTURE(SetAndDraw, CountingLabel, 7);

void ShapeArabicSentence(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(
            ArabicShaper::Shape("لقد خدمت <color=#F72469>{0}</color> من الضيوف في الحانة اليوم."));
    }
}
BENCHMARK(ShapeArabicSentence);

}  // namespace
}  // namespace tavern
