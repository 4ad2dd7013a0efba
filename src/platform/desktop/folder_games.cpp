#include "platform/desktop/folder_games.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <utility>
#include <variant>

#include "engine/problems.h"
#include "platform/desktop/files.h"

namespace tavern {
namespace {

constexpr const char* kPlayerFile = "player.json";
constexpr const char* kAchievementsFile = "achievements.json";
constexpr double kComplete = 100;

std::string NewIdentifier() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}", random(), random());
}

// Callers show an error to the player as it stands, so the file system's long messages become a status.
template <class Work>
auto WithStatus(Work work) {
    return [work] {
        try {
            return work();
        } catch (const SaveError&) {
            throw std::runtime_error("FolderUnreachable");
        } catch (const std::filesystem::filesystem_error&) {
            throw std::runtime_error("FolderUnreachable");
        }
    };
}

const SaveValue::Map& Entries(const SaveValue& record) {
    static const SaveValue::Map kNone;
    const auto* entries = std::get_if<SaveValue::Map>(&record.Held());
    return entries != nullptr ? *entries : kNone;
}

// A damaged entry counts as none, so that the next report mends it.
double PercentIn(const SaveValue& record, std::string_view achievement) {
    try {
        return record.Get(achievement, 0.0);
    } catch (const SaveError&) {
        return 0;
    }
}

}  // namespace

// A folder asks for no password, so the two modes are the same.
void FolderGames::SignIn(const Tracked& owner, SignInMode, Outcome answer) {
    _courier.Serve(Service::signIn, owner, std::move(answer), WithStatus([this] {
                       if (!_settings.Flag("games.sign_in")) throw std::runtime_error("SignInDisabled");
                       _known.reset();
                       LoadPlayer();
                   }));
}

// A damaged player file is never replaced: a new id would disown the saves of every machine.
void FolderGames::LoadPlayer() {
    const std::filesystem::path file = _folder / kPlayerFile;
    if (!FileExists(file)) {
        SaveValue newPlayer;
        newPlayer.Set("id", NewIdentifier());
        newPlayer.Set("name", _settings.Text("games.player_name"));
        CreateFolder(_folder);
        ReplaceFile(file, newPlayer.ToJson());
    }
    const SaveValue player = ReadRecordOrEmpty(file);
    if (player.Get("id", "").empty()) throw std::runtime_error("PlayerFileDamaged");
    _playerName = player.Get("name", "");
    _playerId = player.Get("id", "");
}

// Most reports repeat what is known, and those at the end of a day come several at once: they are answered
// from memory and written together once the frame's requests are done.
void FolderGames::ReportProgress(const Tracked& owner, const std::string& achievement, double percent,
                                 Outcome answer) {
    _courier.Post(
        Service::achievements, [this, achievement, percent, answer = WhileAlive(owner, std::move(answer))](
                                   const std::string& plannedError) {
            bool isWaiting = false;
            const std::string error = Courier::Attempt(
                plannedError, WithStatus([&] { isWaiting = TakeProgress(achievement, percent, answer); }));
            if (!isWaiting) answer(error);
        });
}

bool FolderGames::TakeProgress(const std::string& achievement, double percent, const Outcome& answer) {
    if (!IsSignedIn()) throw std::runtime_error("NotSignedIn");
    const double reached = std::min(percent, kComplete);
    if (reached <= Progress(achievement)) return false;
    _unwritten[achievement] = reached;
    _waiting.push_back(answer);
    // The game never repeats a report that completed an achievement.
    if (reached == kComplete) _isDurable = true;
    return true;
}

void FolderGames::WriteProgress() {
    if (_waiting.empty()) return;
    const std::vector<Outcome> waiting = std::exchange(_waiting, {});
    const Percents unwritten = std::exchange(_unwritten, {});
    const Durability durability =
        std::exchange(_isDurable, false) ? Durability::durable : Durability::relaxed;
    const std::string error = Courier::Attempt("", WithStatus([&] { Write(unwritten, durability); }));
    // A report that failed to be written is made again later, as the game does after any error.
    for (const Outcome& answer : waiting) Guarded([&] { answer(error); });
}

// Another machine may have written meanwhile: of its percent and ours, the higher stays.
void FolderGames::Write(const Percents& unwritten, Durability durability) {
    RequireAccount();
    const std::filesystem::path file = _folder / kAchievementsFile;
    SaveValue record = ReadRecordOrEmpty(file);
    Percents merged = KnownProgress();
    for (const auto& [achievement, percent] : unwritten) merged[achievement] = percent;
    for (const auto& [achievement, ignored] : Entries(record)) {
        double& percent = merged[achievement];
        percent = std::max(percent, PercentIn(record, achievement));
    }
    for (const auto& [achievement, percent] : merged) {
        if (percent > PercentIn(record, achievement)) record.Set(achievement, percent);
    }
    ReplaceFile(file, record.ToJson(), durability);
    _known = std::move(merged);
}

double FolderGames::Progress(const std::string& achievement) const {
    const auto in = [&achievement](const Percents& percents) {
        const auto found = percents.find(achievement);
        return found == percents.end() ? 0.0 : found->second;
    };
    return std::max(in(KnownProgress()), in(_unwritten));
}

const FolderGames::Percents& FolderGames::KnownProgress() const {
    if (!_known) {
        const SaveValue record = ReadRecordOrEmpty(_folder / kAchievementsFile);
        Percents known;
        for (const auto& [achievement, ignored] : Entries(record))
            known[achievement] = PercentIn(record, achievement);
        _known = std::move(known);
    }
    return *_known;
}

void FolderGames::ActivateSavedGames(const Tracked& owner, Outcome answer) {
    _courier.Serve(Service::savedGames, owner, std::move(answer), [this] { RequireAccount(); });
}

void FolderGames::OpenSlot(const Tracked& owner, const std::string& name,
                           Answer<SavedGameSlot, std::string> answer) {
    _courier.Serve(Service::slotOpen, owner, std::move(answer),
                   WithStatus([this, name] { return FilesOf(name).Resolve(); }));
}

void FolderGames::ReadSlot(const Tracked& owner, const SavedGameSlot& slot,
                           Answer<Bytes, std::string> answer) {
    _courier.Serve(Service::slotRead, owner, std::move(answer),
                   WithStatus([this, slot] { return FilesOf(slot.name).Read(); }));
}

void FolderGames::WriteSlot(const Tracked& owner, const SavedGameSlot& slot, const SavedGameUpdate& update,
                            Answer<SavedGameSlot, std::string> answer) {
    _courier.Serve(
        Service::slotWrite, owner, std::move(answer), WithStatus([this, slot, update] {
            const SlotFiles files = FilesOf(slot.name);
            // A version that arrived since the slot was opened stays if it is the longer played.
            const SavedGameSlot current = files.Resolve();
            if (current.revision != slot.revision && current.playedSeconds > update.playedSeconds) {
                throw std::runtime_error("LongerPlayedVersionKept");
            }
            const SavedGameSlot written{.name = slot.name,
                                        .modified = _clock.UtcNow(),
                                        .playedSeconds = update.playedSeconds,
                                        .description = update.description,
                                        .revision = NewIdentifier()};
            files.Write(written, update.data);
            return written;
        }));
}

void FolderGames::DeleteSlot(const SavedGameSlot& slot) {
    try {
        FilesOf(slot.name).Delete();
    } catch (const std::runtime_error& error) {
        ReportProblem(fmt::format("The saved game {} was not deleted: {}", slot.name, error.what()));
    }
}

void FolderGames::RequireAccount() const {
    if (!IsSignedIn()) throw std::runtime_error("NotSignedIn");
    if (!FileExists(_folder / kPlayerFile)) throw std::runtime_error("FolderUnreachable");
}

SlotFiles FolderGames::FilesOf(const std::string& slotName) const {
    RequireAccount();
    return {_folder, slotName};
}

}  // namespace tavern
