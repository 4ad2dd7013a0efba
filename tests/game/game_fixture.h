#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "driver/mid_game.h"
#include "driver/playthrough.h"

namespace tavern {

class DataManager;
class GameManager;

// Those of the main scene that is running.
DataManager& Data();
GameManager& Hub();

// A whole game in a temporary home. A test calls Start and then plays with the commands of Driver and
// Playthrough; a command that cannot be carried out throws, which fails the test with the reason.
// A missing text, sprite, clip or glyph, or a caught error, fails the test when it ends.
//
//     Start({.save = R"({"nowCash": 500})", .settings = {"network.reachable=false"}});
//     WaitFor("Tabs/Shop");
//     Tap("Tabs/Shop");
class GameTest : public testing::Test, public Playthrough {
protected:
    // The shipped tables are there before the test body runs, so a test may read a design number before it
    // starts its game, also when it runs alone.
    GameTest();

    static constexpr double kPatienceSeconds = 60;

    // Starts past the tutorial and steps until the main scene is ready to be played:
    //     StartMidGame({.save = R"({"nowCash": 500})", .hotteok = 1e6, .without = {"U_A0004"}});
    void StartMidGame(const MidGame& game = {}, GameSetup setup = {});
    // Steps until the main scene has started, as is needed after Start or Restart.
    void WaitForTavern();

    // Steps until `done` holds, and ends the test as failed if it never does.
    void WaitUntil(const std::function<bool()>& done, double limitSeconds = kPatienceSeconds,
                   std::source_location caller = std::source_location::current());
    // Steps until a tap would reach the node.
    void WaitFor(std::string_view path, double limitSeconds = kPatienceSeconds);

    // What a save now would hold at a key or a path of keys ("buildLv/E001"). A text comes without its
    // quotes, anything else as JSON.
    std::string Saved(std::string_view key) const;
    double SavedNumber(std::string_view key) const;

    // For a test that provokes a problem: one that contains this text must have been reported by the end.
    void ExpectProblem(std::string text) { _expectedProblems.push_back(std::move(text)); }

    void TearDown() override;

private:
    std::vector<std::string> _expectedProblems;
};

}  // namespace tavern
