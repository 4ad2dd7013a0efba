/*
 * Turns a journal into the list of targets for each plan. Small helpers fetch a milestone's time,
 * its date or the gap between two as an optional, so that something that never happened stays
 * empty all the way into Target, where it counts as missed. The sixty-day and idler targets also
 * work on evenings, the samples thinned to one per calendar day. IsOpeningOver lets the caller
 * stop an opening game early, before its targets are drawn up.
 */
#include "bot/pacing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "tables/economy_tables.h"

namespace tavern::bot {
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 3600;
constexpr int kFortnight = 14;

// The unit divides the seconds: 5400 seconds with kMinute come out as 90.
std::optional<double> Played(const Journal& journal, Milestone milestone, double unit = 1) {
    const auto moment = journal.When(milestone);
    return moment ? std::optional(moment->played / unit) : std::nullopt;
}

// Empty when either milestone is missing. If `to` came first the result is negative, which misses
// a range that starts at 0.
std::optional<double> Between(const Journal& journal, Milestone from, Milestone to) {
    const auto start = Played(journal, from);
    const auto end = Played(journal, to);
    return start && end ? std::optional(*end - *start) : std::nullopt;
}

std::optional<double> Date(const Journal& journal, Milestone milestone) {
    const auto moment = journal.When(milestone);
    return moment ? std::optional<double>(moment->date) : std::nullopt;
}

// The last sample of each calendar day that was played through.
std::vector<Sample> Evenings(const Journal& journal) {
    // The callers read the last evening without a check, so the samples have to reach at least the
    // second calendar day.
    std::vector<Sample> evenings;
    for (const Sample& sample : journal.samples) {
        // Samples come in order of time, so this either grows the list or leaves its size alone,
        // and a later sample of the same date replaces the earlier one. A date without samples
        // would stay as a default Sample.
        evenings.resize(sample.when.date);
        evenings.back() = sample;
    }
    // The player's last act is to come back the next morning.
    evenings.pop_back();
    return evenings;
}

// The longest run of calendar days without a new best day, among the first `dates`.
double LongestWithoutRecord(const std::vector<Sample>& evenings, size_t dates) {
    int longest = 0;
    int run = 0;
    // Starts at 1 because the first evening has none before it to beat.
    for (size_t i = 1; i < std::min(dates, evenings.size()); ++i) {
        // Best days of 10, 12, 12, 12 and 15 give runs of 0, 1, 2 and 0, so the longest is 2.
        run = evenings[i].bestDay > evenings[i - 1].bestDay ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

}  // namespace

std::string Target::Text() const {
    const std::string value = measured ? fmt::format("{:.4g}{}", *measured, unit) : "never";
    // The order matters: an open end is tested first, so 1 to infinity reads "at least 1", and a
    // range from 0 to 15 reads "at most 15".
    const std::string range = std::isinf(most) ? fmt::format("at least {}", least)
                              : least > 0      ? fmt::format("{} to {}", least, most)
                                               : fmt::format("at most {}", most);
    return fmt::format("{:<6} {:<48} {:>10}   ({})", IsMet() ? "ok" : "MISSED", what, value, range);
}

bool IsOpeningOver(const Journal& journal) {
    return journal.When(Milestone::dayRegained) && journal.When(Milestone::challengeWon) &&
           journal.When(Milestone::bothCardSides);
}

std::vector<Target> OpeningTargets(const Journal& journal) {
    using enum Milestone;
    std::optional<double> regained = Between(journal, rebirth, dayRegained);
    // A first run of 3600 seconds whose day is regained 1800 seconds later gives 50 percent. The
    // rebirth can be dereferenced because `regained` is filled only when it happened.
    if (regained) *regained *= 100 / *Played(journal, rebirth);
    // Values and bounds in a row must both be in the unit that ends it; nothing converts them
    // later. The limit of the last two comes to 8 hours.
    return {
        {"first stand level, after the opening scene", Between(journal, openingSceneOver, standLevel), 0, 15,
         " s"},
        {"first facility", Played(journal, facility), 0, 90, " s"},
        {"guests come, tutorial over", Played(journal, tutorialOver, kMinute), 0, 6, " min"},
        {"first fever", Played(journal, fever, kMinute), 0, 20, " min"},
        {"first hour: longest with nothing affordable", journal.longestWithoutPurchase, 0, 60, " s"},
        {"first hour: longest with nothing new", journal.longestWithoutNews / kMinute, 0, 8, " min"},
        {"first rebirth", Played(journal, rebirth, kMinute), 40, 90, " min"},
        {"its day regained, of the first run's time", regained, 0, 60, " %"},
        {"a challenge won", Played(journal, challengeWon, kHour), 0, kOpeningSeconds / kHour, " h"},
        {"both card sides open", Played(journal, bothCardSides, kHour), 0, kOpeningSeconds / kHour, " h"},
    };
}

std::vector<Target> SixtyDayTargets(const Journal& journal) {
    const std::vector<Sample> evenings = Evenings(journal);
    // The last evening's figure is taken as the total so far: 6000 jade over 60 evenings make 100
    // a day. The casts keep the fraction.
    const double jadeADay =
        static_cast<double>(evenings.back().jadeEarned) / static_cast<double>(evenings.size());
    // A range of 0 to 0 allows no exception, so a single day without a record in the first
    // fortnight misses the first target.
    return {
        {"days in a row without a record, first two weeks", LongestWithoutRecord(evenings, kFortnight), 0, 0,
         ""},
        {"days in a row without a record", LongestWithoutRecord(evenings, evenings.size()), 0, 2, ""},
        {"all facilities and staff, on calendar day", Date(journal, Milestone::fullHouse), 20, 45, ""},
        {"day 2,000, on calendar day", Date(journal, Milestone::day2000), 25, 60, ""},
        {"jade earned a day, in normal draws", jadeADay / BaseData::Get("GatchaNormalCash"), 1, 2, ""},
        {"rows and tiers never reached", static_cast<double>(journal.NeverReached().size()), 0, 0, ""},
    };
}

std::vector<Target> IdlerTargets(const Journal& journal) {
    const std::vector<Sample> evenings = Evenings(journal);
    // INFINITY leaves the rebirths open upwards, so one is enough.
    return {
        {"days in a row without a record", LongestWithoutRecord(evenings, evenings.size()), 0, 6, ""},
        {"rebirths", evenings.back().rebirths, 1, INFINITY, ""},
    };
}

}  // namespace tavern::bot
