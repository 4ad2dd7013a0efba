#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavern::bot {

// When something happened: in seconds played, and on which calendar day, counted from 1.
struct Moment {
    double played = 0;
    int date = 1;
};

enum class Milestone {
    openingSceneOver,
    standLevel,
    facility,
    tutorialOver,
    fever,
    rebirth,
    dayRegained,
    challengeWon,
    bothCardSides,
    fullHouse,
    day2000,
};

// The tavern at one moment.
struct Sample {
    Moment when;
    int day = 0;
    int bestDay = 0;
    double income = 0;
    double lotusEarned = 0;
    int jadeEarned = 0;
    int rebirths = 0;
    int challenge = 0;
    int facilities = 0;
    int upgrades = 0;
};

// Watches a game and writes down how it went.
class Journal {
public:
    void Observe(Moment now);

    std::optional<Moment> When(Milestone milestone) const;
    // The upgrades, enhancements, achievement tiers, scenes and rows of levels that were never had.
    std::vector<std::string> NeverReached() const;

    // One every half minute.
    std::vector<Sample> samples;
    // When each row of the tables was first had.
    std::map<std::string, Moment> firsts;
    // The longest stretches of the first hour, in seconds.
    double longestWithoutPurchase = 0;
    double longestWithoutNews = 0;

private:
    void NoteMilestones(Moment now);
    void NoteFirsts(Moment now);
    void NoteDroughts(double played);
    void TakeSample(Moment now);

    std::map<Milestone, Moment> _milestones;
    int _firstRunDay = 0;
    double _nextSlowLook = 0;
    double _lastPurchase = 0;
    double _lastNews = 0;
    int _thingsOwned = 0;
};

}  // namespace tavern::bot
