#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/options.h"
#include "tables/language.h"

// A walk through every screen of the real game, which notes whatever is missing or does not fit.
namespace tavern {

struct TourOptions {
    Language language = Language::en;
    std::optional<WindowSize> size;
    std::filesystem::path shots;  // Empty: no pictures are drawn.
    std::string only;             // Empty, or a part of the names of the legs to walk.
};

// A text that is too long for its label.
struct Misfit {
    std::string stop;
    std::string path;
    std::string text;
    float size = 0;  // What it was shrunk to.

    std::string Describe() const;
};

struct TourReport {
    std::vector<std::string> stops;
    // Texts that leave their box.
    std::vector<Misfit> overflows;
    // Texts that fit only at a size that is hard to read.
    std::vector<Misfit> tiny;
    // The game's own, and each leg that could not be walked to its end.
    std::set<std::string> problems;
    // The pages of every host, and those that were seen open.
    std::set<std::string> pages;
    std::set<std::string> opened;

    std::vector<std::string> Unopened() const;
};

// Such as "early-shop" and "late-shop": most legs are walked with both saves.
std::vector<std::string> TourLegs();
TourReport WalkTour(const TourOptions& options);

}  // namespace tavern
