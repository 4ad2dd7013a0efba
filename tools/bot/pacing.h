#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bot/journal.h"

namespace tavern::bot {

// One promise about the game's pace, and what a playthrough made of it.
struct Target {
    std::string what;
    std::optional<double> measured;  // Empty if it never happened.
    double least = 0;
    double most = 0;
    std::string unit;

    bool IsMet() const { return measured && *measured >= least && *measured <= most; }
    std::string Text() const;
};

// Whether a game played without a break has shown all that OpeningTargets asks about.
bool IsOpeningOver(const Journal& journal);
inline constexpr double kOpeningSeconds = 8 * 3600;

std::vector<Target> OpeningTargets(const Journal& journal);
// For sixty days of two sittings, while the game is still open.
std::vector<Target> SixtyDayTargets(const Journal& journal);
std::vector<Target> IdlerTargets(const Journal& journal);

}  // namespace tavern::bot
