// One game that is never closed, with rebirths, in which nothing may pile up.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/render/frame.h"
#include "state/data_manager.h"
#include "stress/monkey.h"
#include "stress/saves.h"
#include "tables/economy_tables.h"

namespace tavern::stress {
namespace {

// A rebirth builds the scene anew and so would hide a leak inside it. Lives are therefore long, and each is
// looked at on its own as well as beside the others.
constexpr int kLives = 6;
constexpr int kSpellsPerLife = 8;
constexpr double kActionsPerSecond = 0.25;
constexpr int kGlances = 20;

struct Gauge {
    const char* name;
    // A page or a pool that is built late adds this much at most, on top of kMostGrowth.
    double slack;
};
constexpr std::array<Gauge, 5> kGauges = {
    {{"heap MB", 10}, {"nodes", 1500}, {"tweens", 50}, {"routines", 15}, {"listeners", 200}}};
constexpr double kMostGrowth = 1.1;

using Reading = std::array<double, kGauges.size()>;

Reading Read(const Driver& game) {
    const struct mallinfo2 heap = mallinfo2();
    const EngineStats stats = game.Stats();
    return {static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20), 1.0 * stats.nodes,
            1.0 * stats.tweens, 1.0 * stats.routines, 1.0 * stats.listeners};
}

// The lowest of several glances, so that what is only passing through does not count.
Reading ReadAtRest(Driver& game) {
    // The atlas keeps the pictures drawn lately, up to a budget, so a first visit to a page of large pictures
    // late in a life would look like a leak. It is emptied and then filled with this screen alone.
    ForgetRasterisedPictures();
    DrawFrame();
    Reading lowest = Read(game);
    for (int glance = 0; glance < kGlances; ++glance) {
        game.Wait(0.25);
        std::ranges::transform(lowest, Read(game), lowest.begin(), std::ranges::min);
    }
    return lowest;
}

void RequireFlat(std::span<const Reading> early, std::span<const Reading> late, std::string_view when) {
    for (size_t i = 0; i < kGauges.size(); ++i) {
        const auto gauge = [i](const Reading& reading) { return reading[i]; };
        const double before = gauge(std::ranges::max(early, {}, gauge));
        const double after = gauge(std::ranges::max(late, {}, gauge));
        Require(after <= before * kMostGrowth + kGauges[i].slack,
                fmt::format("{} grew from {:.0f} to {:.0f} {}", kGauges[i].name, before, after, when));
    }
}

void Rebirth(Playthrough& game, Monkey& monkey) {
    // The guests may be too much for this staff, and the trial is not about getting far.
    DataManager& data = *DataManager::instance;
    data.stageNum = std::max(data.stageNum, BaseData::Get("RebirthPossbleSt"));
    const int rebirths = data.ach_rebirthCount;
    data.RebirthStart(data.GetRebirthPoint(false, false));
    game.Step();
    monkey.FindWayHome();
    Require(DataManager::instance->ach_rebirthCount > rebirths, "the rebirth did not happen");
}

void Soak(const Round& round, double hours) {
    Random chance(round.number);
    Playthrough game;
    game.Start(RandomSetup(Career::late, chance));
    Monkey monkey(game, round);
    monkey.StayInThisLife();
    monkey.FindWayHome();

    const DateTime start = game.Now();
    const double spellSeconds = hours * kSecondsPerHour / (kLives * kSpellsPerLife);
    const auto played = [&] { return static_cast<double>(game.Now() - start); };
    std::vector<Reading> readings;
    fmt::print("{:>10}", "hours");
    for (const Gauge& gauge : kGauges) fmt::print("{:>10}", gauge.name);
    fmt::print("\n");

    for (int life = 1; life <= kLives; ++life) {
        for (int spell = 0; spell < kSpellsPerLife; ++spell) {
            monkey.Play(std::max(static_cast<int>(spellSeconds * kActionsPerSecond), 300));
            monkey.FindWayHome();
            game.Wait(spellSeconds * static_cast<double>(readings.size() + 1) - played());
            readings.push_back(ReadAtRest(game));
            fmt::print("{:10.2f}{:10.0f}\n", played() / kSecondsPerHour, fmt::join(readings.back(), ""));
        }
        const auto spells = std::span(readings).last(kSpellsPerLife);
        RequireFlat(spells.first(kSpellsPerLife / 2), spells.last(kSpellsPerLife / 2),
                    fmt::format("in life {}", life));
        Rebirth(game, monkey);
    }
    const std::span all(readings);
    RequireFlat(all.first(all.size() / 3), all.last(all.size() / 3), "from the first lives to the last");
}

}  // namespace

void SoakRound(const Round& round) {
    Soak(round, 24);
}

void SimmerRound(const Round& round) {
    Soak(round, 1);
}

}  // namespace tavern::stress
