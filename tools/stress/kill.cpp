// A real process is killed while it saves, and the next one must start from what it saved last.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include "state/data_manager.h"
#include "stress/saves.h"
#include "stress/trials.h"

namespace tavern::stress {
namespace {

constexpr int kKillsPerRound = 10;
// Long enough for a few dozen saves.
constexpr int kLongestLifeMicroseconds = 60'000;

// Reports the number of the save that it loaded, and then that of each save it finishes. The number is kept
// in a counter that play never changes.
[[noreturn]] void SaveForever(Playthrough& game, GameSetup setup, int pipe) try {
    setup.staysOnTitle = false;
    game.Start(setup);
    DataManager& data = *DataManager::instance;
    const int loaded = data.oskaInviteCount;
    game.WaitUntil([&data] { return data.isSetOn; }, 1);
    for (int count = loaded; data.isNoneError && write(pipe, &count, sizeof count) > 0;) {
        data.oskaInviteCount = ++count;
        if (count % 3 == 0) {
            data.AutoCloudSave(false);
        } else {
            data.SetSaveData(count % 3 == 1);
        }
        game.Step();
    }
    _exit(1);
} catch (const std::exception& error) {
    fmt::print("{}\n", error.what());
    _exit(1);
}

std::optional<int> NextReport(int pipe) {
    int count = 0;
    return read(pipe, &count, sizeof count) == sizeof count ? std::optional(count) : std::nullopt;
}

struct Life {
    int loaded;
    int lastSaved;
};

Life LiveAndDie(Playthrough& game, const GameSetup& setup, std::chrono::microseconds span) {
    int ends[2];
    Require(pipe(ends) == 0, "cannot make a pipe");
    const pid_t child = fork();
    Require(child >= 0, "cannot start a process");
    if (child == 0) {
        close(ends[0]);
        SaveForever(game, setup, ends[1]);
    }
    close(ends[1]);

    const std::optional<int> loaded = NextReport(ends[0]);
    std::this_thread::sleep_for(span);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    int lastSaved = loaded.value_or(0);
    while (const auto count = NextReport(ends[0])) lastSaved = *count;
    close(ends[0]);

    Require(loaded && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
            "the game ended before it was killed");
    return {*loaded, lastSaved};
}

}  // namespace

void KillRound(const Round& round) {
    Random chance(round.number);
    GameSetup setup = RandomSetup(Career::late, chance);
    // Only the children launch it; this process just owns its home.
    Playthrough game;
    int lastSaved = 0;
    // One more life than kills, to see what the last kill left.
    for (int life = 0; life <= kKillsPerRound; ++life) {
        const Life lived =
            LiveAndDie(game, setup, std::chrono::microseconds(chance.Int(0, kLongestLifeMicroseconds)));
        round.Trace(fmt::format("loaded save {}, finished save {}", lived.loaded, lived.lastSaved));
        // The save under way may have reached the disk without being reported.
        Require(lived.loaded == lastSaved || lived.loaded == lastSaved + 1,
                fmt::format("save {} was finished, but save {} was loaded", lastSaved, lived.loaded));
        lastSaved = lived.lastSaved;
        setup.save.clear();
    }
    Require(!exists(game.home() / "save.dat.damaged-1"), "a kill left a damaged save");
}

}  // namespace tavern::stress
