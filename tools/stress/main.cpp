/*
 * Plays rounds of one named trial and turns the outcome into an exit code. The words of the
 * command line go to Run, which finds the trial in a table and calls its function with one round
 * number after another. A trial reports failure by throwing; the failure is counted and printed
 * with the command that repeats it, and the next round still runs. The code is 0 when all rounds
 * passed, 1 when some failed and 2 for a wrong command line.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <vector>

#include "stress/trials.h"

namespace tavern::stress {
namespace {

struct Trial {
    std::string_view name;
    std::string_view round;  // What one round is.
    void (*play)(const Round&);
};

constexpr Trial kTrials[] = {
    {"monkey", "2,000 random actions in one game", MonkeyRound},
    {"kill", "10 kills of a process that is saving", KillRound},
    {"damage", "a start from damaged files", DamageRound},
    {"hostile", "a start from a well sealed save with hostile values, and some play", HostileRound},
    {"disk", "play on a full disk or in a read-only home", DiskRound},
    {"soak", "24 hours of one game, with rebirths", SoakRound},
    {"simmer", "the same in one hour", SimmerRound},
};

int Usage() {
    fmt::print(stderr, "usage: tavern-stress TRIAL ROUNDS [FIRST_ROUND] [--trace]\nOne round is:\n");
    for (const Trial& trial : kTrials) fmt::print(stderr, "  {:8} {}\n", trial.name, trial.round);
    return 2;
}

// 0 for anything but a number from 1 up.
int Count(std::string_view text) {
    int count = 0;
    // Parsing stops at the first character that is no digit, so "12x" is caught by comparing end,
    // and a number too large for an int by the error. "-5" parses, and max turns it into 0.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
    return error == std::errc() && end == text.end() ? std::max(count, 0) : 0;
}

int Run(std::vector<std::string_view> words) {
    // Erased before the words are counted, so the flag may stand anywhere.
    const bool isTraced = std::erase(words, "--trace") > 0;
    if (words.size() < 2 || words.size() > 3) return Usage();
    const auto trial = std::ranges::find(kTrials, words[0], &Trial::name);
    const int rounds = Count(words[1]);
    const int first = words.size() == 3 ? Count(words[2]) : 1;
    if (trial == std::end(kTrials) || rounds == 0 || first == 0) return Usage();

    int failures = 0;
    // ROUNDS 3 with FIRST_ROUND 7 plays 7, 8 and 9.
    for (int number = first; number - first < rounds; ++number) {
        // Printed first, so that a crash leaves the round's number behind.
        fmt::print("{} round {}\n", trial->name, number);
        try {
            trial->play({number, isTraced});
        } catch (const std::exception& error) {
            ++failures;
            fmt::print("FAILED: {}\n  again: tavern-stress {} 1 {} --trace\n", error.what(), trial->name,
                       number);
        }
    }
    fmt::print("{}: {} of {} rounds passed\n", trial->name, rounds - failures, rounds);
    return failures == 0 ? 0 : 1;
}

}  // namespace

void Round::Trace(const std::string& step) const {
    if (isTraced) fmt::print("  {}\n", step);
}

}  // namespace tavern::stress

int main(int argc, char** argv) {
    // A pipe or a file would otherwise be buffered in blocks, and a crash would lose the round
    // number printed just before it.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    return tavern::stress::Run({argv + 1, argv + argc});
}
