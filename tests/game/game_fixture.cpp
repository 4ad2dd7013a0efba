/*
 * Carries out the waiting, save reading and final check that the game's tests share. The waits
 * step the game through Driver and throw when time runs out, so a test never goes on from a state
 * it did not reach. TearDown then compares the problems the game reported with those the test
 * announced.
 */
#include "game/game_fixture.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "flow/game_manager.h"
#include "state/data_manager.h"
#include "tables/table_store.h"

namespace tavern {

DataManager& Data() {
    return *DataManager::instance;
}

GameManager& Hub() {
    return *GameManager::instance;
}

GameTest::GameTest() {
    TableStore::LoadShipped();
}

void GameTest::StartMidGame(const MidGame& game, GameSetup setup) {
    // A save already given in the setup is replaced here; it belongs in the MidGame instead.
    setup.save = MidGameSave(game);
    Start(setup);
    WaitForTavern();
}

void GameTest::WaitForTavern() {
    // Long enough for the opening wipe to uncover the screen.
    constexpr double kOpeningSeconds = 1.5;
    WaitUntil([] { return DataManager::instance && DataManager::instance->isSetOn; });
    Wait(kOpeningSeconds);
}

void GameTest::WaitUntil(const std::function<bool()>& done, double limitSeconds,
                         std::source_location caller) {
    if (Driver::WaitUntil(done, limitSeconds)) return;
    throw DriverError(fmt::format("{}:{}: still waiting after {} s, in scene {} with page state {}",
                                  caller.file_name(), caller.line(), limitSeconds, Scene(), PageState()));
}

void GameTest::WaitFor(std::string_view path, double limitSeconds) {
    // When the wait runs out, asking for the point throws with the reason.
    if (!Driver::WaitUntil([&] { return Tappable(path); }, limitSeconds)) TapPoint(path);
}

std::string GameTest::Saved(std::string_view key) const {
    const auto save = nlohmann::json::parse(SaveJson());
    // The key becomes a JSON pointer: "buildLv/E001" is looked up as "/buildLv/E001". A key that
    // is absent throws.
    const nlohmann::json& value = save.at(nlohmann::json::json_pointer(fmt::format("/{}", key)));
    return value.is_string() ? value.get<std::string>() : value.dump();
}

double GameTest::SavedNumber(std::string_view key) const {
    return std::stod(Saved(key));
}

void GameTest::TearDown() {
    std::vector<std::string> problems = AllProblems();
    for (const std::string& expected : _expectedProblems) {
        const auto matches = [&](const std::string& problem) {
            return problem.find(expected) != problem.npos;
        };
        // One expected text removes every problem that contains it and must remove at least one.
        // Two texts that match only the same problem therefore fail on the second.
        EXPECT_GT(std::erase_if(problems, matches), 0u) << "no problem mentions " << expected;
    }
    EXPECT_THAT(problems, testing::IsEmpty());
}

}  // namespace tavern
