/*
 * Turns a command line into one automated game and a verdict on its pace. The options become a
 * Request, Play drives a Player through one of three plans and measures its journal against that
 * plan's targets, and Run prints the outcome, writes the files asked for and picks the exit code.
 * The Player works on the Playthrough, so the game has to be started first and must outlive it.
 * Standard exceptions thrown along the way end in main, as a message on stderr and exit code 1.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "bot/chart.h"
#include "bot/pacing.h"
#include "bot/player.h"
#include "driver/playthrough.h"

namespace tavern::bot {
namespace {

constexpr int kDays = 60;
constexpr double kOpeningReportSeconds = 300;

struct Request {
    std::string plan = "opening";
    GameSetup setup;
    // An empty file name means that this output was not asked for; Write then does nothing.
    std::string chartFile;
    std::string firstsFile;
    std::string saveFile;
};

// Without a value there is nothing to play, and Run exits with 0.
std::optional<Request> ParseRequest(int argc, char** argv) {
    Request request;
    const auto takePlan = [&](const std::string& plan) {
        // Play takes a name it does not know for the sixty-day plan, so a typing error has to be
        // stopped here.
        if (plan != "opening" && plan != "sixty-days" && plan != "idler")
            throw std::invalid_argument("expected opening, sixty-days or idler");
        request.plan = plan;
    };
    const auto common = ParseOptions(
        argc, argv, "Plays Velka's Tavern from a new save and holds it to the pacing of docs/balance.md.",
        {
            {"--play", "PLAN", "opening (the default), sixty-days or idler", takePlan},
            {"--seed", "N", "The seed of all chance",
             [&](const std::string& text) { request.setup.seed = ParseSeed(text); }},
            {"--chart", "FILE", "Draws the game's course as an SVG",
             [&](const std::string& file) { request.chartFile = file; }},
            {"--firsts", "FILE", "Lists when each row of the tables was first had, as CSV",
             [&](const std::string& file) { request.firstsFile = file; }},
            {"--save", "FILE", "Keeps the last save, for the driver's --import",
             [&](const std::string& file) { request.saveFile = file; }},
        });
    if (!common) return std::nullopt;
    if (!common->home.empty()) throw std::runtime_error("--home: the bot plays in a temporary home");
    request.setup.size = common->size;
    request.setup.settings = common->settings;
    return request;
}

void Write(const std::string& file, const std::string& text) {
    // The flush brings buffered write errors to light while the stream can still be asked. Without
    // it, a full disk could pass unnoticed when the temporary is destroyed.
    if (!file.empty() && !(std::ofstream(file) << text << std::flush))
        throw std::runtime_error("cannot write " + file);
}

// Needs at least one sample, so some play must come first. The row shows the latest sample, not
// the live state, and can lag a little behind it.
void PrintProgress(int date, const Journal& journal) {
    const Sample& now = journal.samples.back();
    fmt::print("{:>4} {:>7.0f} {:>6} {:>6} {:>9.1e} {:>9.1e} {:>8} {:>6} {:>9} {:>10} {:>8}\n", date,
               now.when.played / 60, now.day, now.bestDay, now.income, now.lotusEarned, now.rebirths,
               now.jadeEarned, now.challenge, now.facilities, now.upgrades);
    std::fflush(stdout);
}

std::vector<Target> Play(Player& player, const std::string& plan) {
    fmt::print(
        "date minutes    day   best    income     lotus rebirths   jade challenge facilities upgrades\n");
    if (plan == "opening") {
        // The milestones are looked at only between blocks of 300 seconds, so the opening can run
        // up to a block longer than needed. Eight hours make 96 rows at most.
        while (player.Played() < kOpeningSeconds && !IsOpeningOver(player.journal())) {
            player.PlayUntil(player.Played() + kOpeningReportSeconds);
            // PlayUntil does not move the calendar, so the date stays 1 however long this lasts.
            PrintProgress(1, player.journal());
        }
        return OpeningTargets(player.journal());
    }
    // PlayDay moves the player's own date on; this one only labels the row. Both start at 1 and
    // stay in step.
    for (int date = 1; date <= kDays; ++date) {
        player.PlayDay(plan == "idler" ? kIdlerSittingSeconds : kSittingSeconds);
        PrintProgress(date, player.journal());
    }
    if (plan == "idler") return IdlerTargets(player.journal());
    fmt::print("never reached: {}\n", fmt::join(player.journal().NeverReached(), " "));
    return SixtyDayTargets(player.journal());
}

std::string FirstsCsv(const Journal& journal) {
    std::string csv = "name,minutes,date\n";
    // A map is walked in name order, so the rows are not sorted by time. A first at 90 seconds is
    // written as 1.5 minutes.
    for (const auto& [name, when] : journal.firsts)
        csv += fmt::format("{},{:.1f},{}\n", name, when.played / 60, when.date);
    return csv;
}

int Run(int argc, char** argv) {
    const std::optional<Request> request = ParseRequest(argc, argv);
    if (!request) return 0;
    Playthrough game;
    game.Start(request->setup);
    Player player(game, request->plan != "idler");

    const std::vector<Target> targets = Play(player, request->plan);
    for (const Target& target : targets) fmt::print("{}\n", target.Text());
    // Misses are only reported, while the problems below also make the exit code 1.
    for (const auto& [button, times] : player.hands().misses)
        fmt::print("out of reach: {} x{}\n", button, times);
    const std::vector<std::string> problems = game.AllProblems();
    for (const std::string& problem : problems) fmt::print("problem: {}\n", problem);

    const std::string title =
        fmt::format("tavern-bot --play {} --seed {}", request->plan, request->setup.seed);
    // The files are written before the verdict, so a run that misses its targets still leaves its
    // chart, list and save to study.
    Write(request->chartFile, ChartOf(player.journal().samples, title));
    Write(request->firstsFile, FirstsCsv(player.journal()));
    Write(request->saveFile, game.SaveJson());
    return problems.empty() && std::ranges::all_of(targets, &Target::IsMet) ? 0 : 1;
}

}  // namespace
}  // namespace tavern::bot

int main(int argc, char** argv) {
    try {
        return tavern::bot::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tavern-bot: {}\n", error.what());
        return 1;
    }
}
