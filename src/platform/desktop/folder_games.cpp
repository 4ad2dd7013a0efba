#include "platform/desktop/folder_games.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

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

}  // namespace

// A folder asks for no password, so the two modes are the same.
void FolderGames::SignIn(const Tracked& owner, SignInMode, Outcome answer) {
    _courier.Serve(Service::signIn, owner, std::move(answer), WithStatus([this] {
                       if (!_settings.Flag("games.sign_in")) throw std::runtime_error("SignInDisabled");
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

void FolderGames::ReportProgress(const Tracked& owner, const std::string& achievement, double percent,
                                 Outcome answer) {
    _courier.Serve(Service::achievements, owner, std::move(answer), WithStatus([this, achievement, percent] {
                       RequireAccount();
                       SaveValue progress = ReadRecordOrEmpty(_folder / kAchievementsFile);
                       const double reached = std::min(percent, kComplete);
                       if (reached <= progress.Get(achievement, 0.0)) return;
                       progress.Set(achievement, reached);
                       // The game never repeats a report that completed an achievement.
                       ReplaceFile(_folder / kAchievementsFile, progress.ToJson(),
                                   reached == kComplete ? Durability::durable : Durability::relaxed);
                   }));
}

double FolderGames::Progress(const std::string& achievement) const {
    return ReadRecordOrEmpty(_folder / kAchievementsFile).Get(achievement, 0.0);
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
