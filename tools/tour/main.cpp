/*
 * Turns the command line into TourOptions, walks the tour and prints what it found. Bad option
 * values are refused by exceptions, which main turns into a message and exit code 1. A walk with
 * overflows, problems or unopened pages also ends with 1, so a script can go by the exit code
 * alone.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "tour/tour.h"

namespace tavern {
namespace {

Language ParseLanguage(std::string_view code) {
    const auto found = std::ranges::find(kLanguageCodes, code);
    if (found == kLanguageCodes.end()) {
        throw std::invalid_argument(fmt::format("expected one of {}", fmt::join(kLanguageCodes, " ")));
    }
    // The place in kLanguageCodes is taken as the enum's value, so both must keep the same order.
    return static_cast<Language>(found - kLanguageCodes.begin());
}

std::string ParseLegs(const std::string& part) {
    const std::vector<std::string> legs = TourLegs();
    // Matches the way WalkTour filters: "shop" stands for early-shop and late-shop. A part that
    // fits no leg is refused here, as it would otherwise walk nothing and pass.
    if (std::ranges::none_of(legs, [&](const std::string& leg) { return leg.find(part) != leg.npos; })) {
        throw std::invalid_argument(fmt::format("expected a part of one of {}", fmt::join(legs, " ")));
    }
    return part;
}

int Tour(int argc, char** argv) {
    TourOptions options;
    const auto common =
        ParseOptions(argc, argv, "Walks through every screen of Velka's Tavern and lists what does not fit.",
                     {
                         {"--language", "CODE", "A folder of data/text, such as de",
                          [&](const std::string& code) { options.language = ParseLanguage(code); }},
                         {"--shots", "DIR", "Where to write a picture of each stop",
                          [&](const std::string& folder) { options.shots = folder; }},
                         {"--only", "NAME", "Walks only the legs with this in their name",
                          [&](const std::string& part) { options.only = ParseLegs(part); }},
                     });
    // Without parsed options there is nothing to walk, and that counts as success.
    if (!common) return 0;
    if (!common->home.empty() || !common->settings.empty()) {
        throw std::runtime_error("the tour makes its own homes and settings");
    }
    options.size = common->size;

    const TourReport report = WalkTour(options);
    // Asked only of a full tour, since a few legs leave most pages unseen.
    const auto unopened = options.only.empty() ? report.Unopened() : std::vector<std::string>{};
    for (const Misfit& misfit : report.tiny) fmt::print("tiny      {}\n", misfit.Describe());
    for (const Misfit& misfit : report.overflows) fmt::print("overflow  {}\n", misfit.Describe());
    for (const std::string& problem : report.problems) fmt::print("problem   {}\n", problem);
    for (const std::string& page : unopened) fmt::print("unopened  {}\n", page);
    fmt::print("{} stops, {} tiny, {} overflows, {} problems\n", report.stops.size(), report.tiny.size(),
               report.overflows.size(), report.problems.size());
    // Tiny texts are listed but do not fail the tour.
    return report.overflows.empty() && report.problems.empty() && unopened.empty() ? 0 : 1;
}

}  // namespace
}  // namespace tavern

int main(int argc, char** argv) {
    try {
        return tavern::Tour(argc, argv);
    } catch (const std::exception& error) {
        // Reached by errors such as the refused homes above; a leg that gets stuck is caught in
        // WalkTour and reported as a problem.
        fmt::print(stderr, "tavern-tour: {}\n", error.what());
        return 1;
    }
}
