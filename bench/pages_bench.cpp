#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <set>
#include <string>

#include "app/game.h"
#include "driver/playthrough.h"
#include "engine/render/frame.h"
#include "engine/render/software_renderer.h"
#include "engine/ui/input.h"
#include "tour/saves.h"

namespace tavern {
namespace {

using Clock = DrawList::Clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kFramesAfterOpening = 60;
constexpr int kMostBacks = 12;

// A frame as the window makes it without a GPU: a step, the draw list and the paint. Answers its length.
double Frame(Playthrough& game, SoftwareRenderer& renderer, int& mostDrawCalls) {
    const auto start = Clock::now();
    game.Step();
    renderer.Render(DrawFrame(start + DrawList::kSoftwareRasterisingBudget));
    mostDrawCalls = std::max(mostDrawCalls, LastFrameDrawCalls());
    return Milliseconds(Clock::now() - start).count();
}

bool IsHome(const Playthrough& game) {
    return game.PageState() == "main" && game.Tappable("Tabs/Build");
}

// By the back key, or, where a page must be answered, by its button.
void GoHome(Playthrough& game, SoftwareRenderer& renderer, int& drawCalls) {
    for (int tries = 0; tries < kMostBacks && !IsHome(game); ++tries) {
        const std::string before = game.PageState();
        game.Back();
        for (int frame = 0; frame < kFramesAfterOpening; ++frame) Frame(game, renderer, drawCalls);
        if (game.PageState() != before) continue;
        for (const UiNode& node : game.Ui()) {
            if (node.tappable && node.path.find("/Popups/") != std::string::npos &&
                node.path.ends_with("/Button")) {
                game.Tap(node.path);
                break;
            }
        }
        for (int frame = 0; frame < kFramesAfterOpening; ++frame) Frame(game, renderer, drawCalls);
    }
}

// Every control of the main screen but the stand and the buy buttons. Some, such as the skills, open no page.
std::vector<std::string> Controls(const Playthrough& game) {
    std::set<std::string> paths;
    for (const UiNode& node : game.Ui()) {
        if (!node.tappable || node.path.ends_with("/Touch") || node.path.ends_with("/Buy")) continue;
        paths.insert(node.path);
    }
    return {paths.begin(), paths.end()};
}

double MegabytesOf(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

// A late game, launched with nothing rasterised, taps each control of its main screen, and so opens each of
// its pages for the first time. `worstMs` is the slowest frame after a tap that opened a page, and the label
// names the control. The resident figures are of this whole process, which holds the game and its software
// renderer.
void OpenEveryPageFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        ForgetRasterisedPictures();
        Playthrough game;
        game.Start({.save = SaveOfEra(Era::late, "{}")});
        SoftwareRenderer renderer;
        int drawCalls = 0;
        for (int frame = 0; frame < kFramesAfterOpening; ++frame) Frame(game, renderer, drawCalls);

        double worst = 0;
        std::string worstPage;
        int opened = 0;
        for (const std::string& path : Controls(game)) {
            if (!IsHome(game) || !game.Tappable(path)) continue;
            const Vec2 point = game.TapPoint(path);
            game.game().input().PointerDown(Input::kMouse, point);
            double slowest = Frame(game, renderer, drawCalls);
            game.game().input().PointerUp(Input::kMouse, point);
            for (int frame = 0; frame < kFramesAfterOpening; ++frame)
                slowest = std::max(slowest, Frame(game, renderer, drawCalls));
            if (IsHome(game)) continue;
            ++opened;
            if (slowest > worst) worst = slowest, worstPage = path;
            GoHome(game, renderer, drawCalls);
            if (!IsHome(game)) throw std::runtime_error(fmt::format("{} leads to no way back", path));
        }
        state.counters["pages"] = opened;
        state.counters["drawCalls"] = drawCalls;
        state.counters["worstMs"] = worst;
        state.counters["residentMB"] = MegabytesOf("VmRSS:");
        state.counters["peakResidentMB"] = MegabytesOf("VmHWM:");
        state.SetLabel(worstPage);
    }
}
BENCHMARK(OpenEveryPageFirstTime)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace tavern
