/*
 * Times the two halves of a frame apart on one crowded screen: filling the draw list, and painting
 * a list that is already filled.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/render/frame.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "engine/render/software_renderer.h"

namespace tavern {
namespace {

// A full-screen gradient, a clipped list of 200 rows and 300 turned sprites.
void BuildBusyScreen(Engine& engine) {
    Node& root = engine.scene().AddChild("Canvas");
    root.Add<Canvas>();
    root.Add<Shape>(Color::Hex(0x2b2747)).bottomColor = Color::Hex(0x1f1c35);
    Node& list = root.AddChild("List").Fill({.top = 460});
    list.clips = true;
    // Rows are 120 high and start 130 apart, so the last ends at 199 * 130 + 120 = 25990 units,
    // and the clipping list has far more rows than it can show.
    for (int i = 0; i < 200; ++i) {
        Node& row = list.AddChild("Row").Top(i * 130, 120, 11, 11);
        row.Add<Shape>(Color::Hex(0x4a4470), 20.f).SetOutline(3, Color::Hex(0x3b2a35));
        row.AddChild("Icon").Box(10, 10, 100, 100).Add<Image>("ui/hotteok");
        row.AddChild("Buy").Box(440, 20, 160, 80).Add<Shape>(Color::Hex(0xffb53d), 16.f);
    }
    Random random;
    for (int i = 0; i < 300; ++i) {
        Node& jade = root.AddChild("Jade").Box(random.Float(0, 580), random.Float(0, 400), 60, 60);
        jade.rotation = random.Float(0, 360);
        jade.Add<Image>("ui/jade");
    }
    root.Wake();
    // The first draw is made here, untimed, to keep the work done once for a picture out of the
    // loops.
    DrawFrame();
}

void FillDrawList(benchmark::State& state) {
    Engine engine;
    BuildBusyScreen(engine);
    for (auto _ : state) DrawFrame();
    // Nothing steps the engine between frames, so the last frame's count stands for the others.
    state.counters["drawCalls"] = LastFrameDrawCalls();
}
BENCHMARK(FillDrawList)->Unit(benchmark::kMicrosecond);

void PaintInSoftware(benchmark::State& state) {
    Engine engine;
    BuildBusyScreen(engine);
    const DrawList& list = DrawFrame();
    SoftwareRenderer renderer;
    for (auto _ : state) renderer.Render(list);
}
BENCHMARK(PaintInSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavern
