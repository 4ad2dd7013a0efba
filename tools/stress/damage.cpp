// Files that a disk or a syncing tool has mangled, and disks that take no more.

#include <fmt/format.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <optional>

#include "app/game.h"
#include "platform/desktop/files.h"
#include "state/data_manager.h"
#include "stress/monkey.h"
#include "stress/saves.h"

namespace tavern::stress {
namespace {

namespace fs = std::filesystem;

constexpr int kGenerations = 3;
constexpr int kActionsAfterwards = 60;
constexpr double kNoticeSeconds = 20;

// Each copy of the game is known by a counter that play never changes.
constexpr int kCloudMark = 100;
constexpr int MarkOfAge(int age) {
    return kCloudMark + kGenerations - age;
}
int LoadedMark() {
    return DataManager::instance->oskaInviteCount;
}

// Leaves the game running, with a cloud copy and three newer generations in its home.
void SaveEveryCopy(Playthrough& game, GameSetup& setup) {
    game.Start(setup);
    setup.save.clear();
    game.EnterTavern();
    game.Wait(0.1);
    DataManager& data = *DataManager::instance;
    data.oskaInviteCount = kCloudMark;
    data.AutoCloudSave(false);
    game.Wait(0.1);
    for (int age = kGenerations - 1; age >= 0; --age) {
        data.oskaInviteCount = MarkOfAge(age);
        data.SetSaveData(true);
    }
}

void Mangle(const fs::path& file, const Round& round, Random& chance) {
    Bytes bytes = ReadFile(file);
    // The first bytes are the headers, which are few but matter most.
    const int size = static_cast<int>(bytes.size());
    const int at = chance.Int(0, chance.Int(0, 3) == 0 ? std::min(size, 200) : size);
    const int kind = chance.Int(0, 5);
    switch (kind) {
        case 0: bytes.clear(); break;
        case 1: bytes.resize(at); break;
        case 2: bytes[at] = static_cast<char>(bytes[at] ^ 1 << chance.Int(0, 8)); break;
        case 3: std::fill(bytes.begin() + at / 2, bytes.end(), '\0'); break;
        default: bytes += bytes.substr(at);
    }
    round.Trace(fmt::format("{}: damage of kind {} at byte {}", file.filename().string(), kind, at));
    ReplaceFile(file, bytes);
}

// Makes writing fail, in one of two ways, for as long as it lives.
class BadDisk {
public:
    // With no `room` the home is read-only; otherwise no file may grow past that many bytes.
    BadDisk(fs::path home, std::optional<rlim_t> room) : _home(std::move(home)) {
        getrlimit(RLIMIT_FSIZE, &_oldLimit);
        if (room) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{*room, _oldLimit.rlim_max};
            setrlimit(RLIMIT_FSIZE, &limit);
        } else {
            SetWritable(false);
        }
    }

    ~BadDisk() {
        setrlimit(RLIMIT_FSIZE, &_oldLimit);
        SetWritable(true);
        // Output that goes to a file was held to the limit too.
        std::clearerr(stdout);
    }

private:
    void SetWritable(bool isWritable) const {
        const auto change = isWritable ? fs::perm_options::add : fs::perm_options::remove;
        fs::permissions(_home, fs::perms::owner_write, change);
        for (const fs::path& path : fs::recursive_directory_iterator(_home)) {
            fs::permissions(path, fs::perms::owner_write, change);
        }
        // Root writes anywhere until it lays down this capability.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
        syscall(SYS_capget, &header, sets.data());
        sets[0].effective = sets[0].permitted & ~(isWritable ? 0u : 1u << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, sets.data());
    }

    fs::path _home;
    rlimit _oldLimit{};
};

}  // namespace

// The round's lowest bits say which files are damaged, so sixteen rounds have every mix.
void DamageRound(const Round& round) {
    const auto isDamaged = [&round](int file) { return (round.number >> file & 1) != 0; };
    Random chance(round.number);
    GameSetup setup = RandomSetup(Career::middle, chance);
    Playthrough game;
    SaveEveryCopy(game, setup);

    std::optional<int> expected = isDamaged(kGenerations) ? std::nullopt : std::optional(kCloudMark);
    if (isDamaged(kGenerations)) {
        const fs::path account = CloudFolderIn(game.home()) / "player.json";
        Mangle(chance.Int(0, 4) == 0 ? account : CloudFileIn(game.home()), round, chance);
    }
    for (int age = kGenerations - 1; age >= 0; --age) {
        if (isDamaged(age)) {
            Mangle(SaveFileIn(game.home(), age), round, chance);
        } else {
            expected = MarkOfAge(age);
        }
    }
    const Bytes newest = ReadFile(SaveFileIn(game.home()));

    game.Start(setup);
    Monkey monkey(game, round);
    monkey.GetThroughTitle();
    const int loaded = LoadedMark();
    if (expected) {
        // A player who is asked may choose the cloud copy.
        Require(loaded == *expected || (loaded == kCloudMark && monkey.HasTapped()),
                fmt::format("copy {} was loaded in place of copy {}", loaded, *expected));
    } else if (loaded != kCloudMark) {  // The cloud folder's plain texts can take a flipped bit unharmed.
        Require(game.WaitUntil([&game] { return game.Tappable("ConfirmPopup"); }, kNoticeSeconds),
                "every copy is lost and the player is not told");
    }
    Require(!isDamaged(0) || ReadFile(game.home() / "save.dat.damaged-1") == newest,
            "the damaged save was not kept aside");
    monkey.Play(kActionsAfterwards);
    monkey.FindWayHome();
}

// Odd rounds have a read-only home. Every other pair goes bad in the middle of play instead of before it.
void DiskRound(const Round& round) {
    Random chance(round.number);
    GameSetup setup = RandomSetup(Career::middle, chance);
    Playthrough game;
    SaveEveryCopy(game, setup);
    const Bytes saved = ReadFile(SaveFileIn(game.home()));
    {
        const auto room = static_cast<rlim_t>(chance.Int(0, static_cast<int>(saved.size()) / 2));
        const BadDisk disk(game.home(), round.number % 2 == 1 ? std::nullopt : std::optional(room));
        Monkey monkey(game, round);
        if (round.number / 2 % 2 == 0) game.Start(setup);
        monkey.GetThroughTitle();
        Require(LoadedMark() == MarkOfAge(0), "the save was not loaded from a disk that cannot be written");
        monkey.FindWayHome();
        DataManager::instance->SetSaveData(true);
        Require(game.Shown("SavePopup"), "a save failed and the player is not told");
        monkey.Play(kActionsAfterwards * 5);
        monkey.FindWayHome();
    }
    Require(ReadFile(SaveFileIn(game.home())) == saved, "a failed save changed the file");

    // Once the disk is sound again, the game that is still open saves all that it holds.
    game.game().platform().Faults().clear();
    DataManager::instance->oskaInviteCount = 1;
    game.Restart();
    Monkey(game, round).GetThroughTitle();
    Require(LoadedMark() == 1, "saving did not resume");
}

}  // namespace tavern::stress
