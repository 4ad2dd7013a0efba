/*
 * Holds the list of legs and walks those that the options pick, gathering everything into one
 * report. Each leg gets a Tourist of its own, which writes its stops, misfits and pages straight
 * into that report. A leg that fails adds a problem and the tour goes on with the next.
 */
#include "tour/tour.h"

#include <fmt/format.h>

#include <algorithm>

#include "tables/table_store.h"
#include "tour/legs.h"

namespace tavern {
namespace {

struct Leg {
    std::string name;
    void (*walk)(Tourist&);
    Era era;
};

std::vector<Leg> Legs() {
    using namespace legs;
    std::vector<Leg> all = {{"title", Title, Era::early},     {"tutorial", Tutorial, Era::early},
                            {"offline", Offline, Era::early}, {"notices", Notices, Era::early},
                            {"story", Story, Era::late},      {"rows", Rows, Era::late}};
    const std::pair<const char*, void (*)(Tourist&)> inBothEras[] = {
        {"lists", Lists},     {"battle", Battle},     {"skills", Skills},   {"upgrades", Upgrades},
        {"rebirth", Rebirth}, {"shop", Shop},         {"cards", Cards},     {"challenge", Challenge},
        {"records", Records}, {"settings", Settings}, {"profile", Profile}, {"gifts", Gifts},
        {"daily", Daily}};
    for (const auto& [name, walk] : inBothEras) {
        // One walk under two names, so the leg itself asks IsLate where the eras part.
        all.push_back({fmt::format("early-{}", name), walk, Era::early});
        all.push_back({fmt::format("late-{}", name), walk, Era::late});
    }
    return all;
}

}  // namespace

std::string Misfit::Describe() const {
    return fmt::format("{}: {} (size {:.0f}): {:?}", stop, path, size, text);
}

std::vector<std::string> TourReport::Unopened() const {
    std::vector<std::string> missed;
    // set_difference needs both ranges sorted, which std::set sees to.
    std::ranges::set_difference(pages, opened, std::back_inserter(missed));
    return missed;
}

std::vector<std::string> TourLegs() {
    std::vector<std::string> names;
    for (const Leg& leg : Legs()) names.push_back(leg.name);
    return names;
}

TourReport WalkTour(const TourOptions& options) {
    // Comes before any leg, as the late saves and many walks loop over the tables.
    TableStore::LoadShipped();
    if (!options.shots.empty()) std::filesystem::create_directories(options.shots);

    TourReport report;
    for (const Leg& leg : Legs()) {
        if (leg.name.find(options.only) == std::string::npos) continue;
        Tourist tourist(options, report, leg.name, leg.era);
        try {
            leg.walk(tourist);
        } catch (const DriverError& error) {
            report.problems.insert(fmt::format("{} got stuck: {}", leg.name, error.what()));
            // Records the screen on which the leg got stuck; before a launch there is no screen to
            // record.
            if (tourist.IsLaunched()) tourist.Stop("stuck", 0);
        }
        // The set keeps one copy of a problem that several legs run into.
        for (std::string& problem : tourist.AllProblems()) report.problems.insert(std::move(problem));
    }
    return report;
}

}  // namespace tavern
