#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace tavern {

// How a playthrough begins. Every field has a default that makes it repeatable.
struct GameSetup {
    std::string save;                   // A JSON object of save keys; empty for a new player.
    std::vector<std::string> settings;  // Each is KEY=VALUE.
    std::string language = "en";        // The device's.
    bool staysOnTitle = false;          // Otherwise the launch goes on into the tavern.
    uint64_t seed = 1;
    std::optional<WindowSize> size;
    DateTime clock = DateTime::FromParts({.year = 2026, .month = 3, .day = 1, .hour = 12});
};

// A driven game in a temporary home that lasts through restarts, for tests and benchmarks.
class Playthrough : public Driver {
public:
    Playthrough();
    ~Playthrough();

    // Launches the game. The home keeps whatever an earlier run left in it.
    void Start(const GameSetup& setup = {});
    // Steps through the title to the first frame of the main scene. Throws if a page of the title is in the
    // way.
    void EnterTavern();
    // Quits as a player would, lets time pass, and launches again on the same home.
    void Restart(int secondsClosed = 0);
    // Like Restart, but the game is cut off without the chance to save.
    void Kill(int secondsClosed = 0);

    // The problems of this run and of all earlier ones.
    std::vector<std::string> AllProblems() const;
    const std::filesystem::path& home() const { return _home; }

private:
    void End();

    std::filesystem::path _home;
    GameSetup _setup;
    std::vector<std::string> _earlierProblems;
};

}  // namespace tavern
