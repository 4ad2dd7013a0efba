/*
 * Runs a series of games in one temporary home, so each launch finds what the last one saved.
 * Start ends the running game before launching; Kill starts again from the remembered setup with
 * the clock moved on, and Restart quits first.
 */
#include "driver/playthrough.h"

#include <cstdlib>

#include "state/state_types.h"

namespace tavern {
namespace {

// An offline start takes about twelve.
constexpr double kLongestTitleSeconds = 20;

std::filesystem::path MakeTemporaryHome() {
    std::string name = std::filesystem::temp_directory_path() / "tavern-home-XXXXXX";
    // The call fills in the placeholder letters in place, so the name holds the real path
    // afterwards.
    if (!mkdtemp(name.data())) throw DriverError("cannot make the folder " + name);
    return name;
}

}  // namespace

Playthrough::Playthrough() : _home(MakeTemporaryHome()) {}

Playthrough::~Playthrough() {
    // The game goes before its folder does. Removal errors land in a code, so they do not throw
    // from the destructor.
    Drop();
    std::error_code ignored;
    std::filesystem::remove_all(_home, ignored);
}

void Playthrough::Start(const GameSetup& setup) {
    End();
    _setup = setup;
    Launch({.game = {.home = _home, .size = setup.size, .settings = setup.settings},
            .seed = setup.seed,
            .systemLanguage = setup.language,
            .clock = setup.clock,
            .importJson = setup.save});
    if (!setup.staysOnTitle) EnterTavern();
}

void Playthrough::EnterTavern() {
    if (!WaitUntil([this] { return Scene() == kMainScene; }, kLongestTitleSeconds)) {
        throw DriverError("the title did not open the tavern");
    }
}

void Playthrough::Restart(int secondsClosed) {
    Quit();
    Kill(secondsClosed);
}

void Playthrough::Kill(int secondsClosed) {
    GameSetup next = _setup;
    // Importing again would overwrite the progress in the home's save.
    next.save.clear();
    // Read while the old game still exists, since Start drops it.
    next.clock = Now().AddSeconds(secondsClosed);
    Start(next);
}

std::vector<std::string> Playthrough::AllProblems() const {
    std::vector<std::string> problems = _earlierProblems;
    if (IsLaunched()) {
        for (std::string& problem : Problems()) problems.push_back(std::move(problem));
    }
    return problems;
}

void Playthrough::End() {
    // Gathered before the drop, while the game can still be asked, and before the next launch
    // clears them.
    _earlierProblems = AllProblems();
    Drop();
}

}  // namespace tavern
