#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/courier.h"
#include "platform/desktop/files.h"
#include "platform/desktop/slot_files.h"
#include "platform/games.h"
#include "platform/settings.h"

namespace tavern {

// The games service as a folder. The folder is the account, so machines that share it share the player.
class FolderGames final : public Games {
public:
    FolderGames(Courier& courier, const Settings& settings, const Clock& clock,
                const std::filesystem::path& home)
        : _courier(courier),
          _settings(settings),
          _clock(clock),
          _folder(home / settings.Text("games.folder")) {}

    void SignIn(const Tracked& owner, SignInMode mode, Outcome answer) override;
    bool IsSignedIn() const override { return !_playerId.empty(); }
    std::string PlayerId() const override { return _playerId; }
    std::string PlayerName() const override { return _playerName; }

    void ReportProgress(const Tracked& owner, const std::string& achievement, double percent,
                        Outcome answer) override;
    double Progress(const std::string& achievement) const override;

    bool HasSavedGames() const override { return IsSignedIn(); }
    void ActivateSavedGames(const Tracked& owner, Outcome answer) override;
    void OpenSlot(const Tracked& owner, const std::string& name,
                  Answer<SavedGameSlot, std::string> answer) override;
    void ReadSlot(const Tracked& owner, const SavedGameSlot& slot,
                  Answer<Bytes, std::string> answer) override;
    void WriteSlot(const Tracked& owner, const SavedGameSlot& slot, const SavedGameUpdate& update,
                   Answer<SavedGameSlot, std::string> answer) override;
    void DeleteSlot(const SavedGameSlot& slot) override;

    // Writes the progress reported since the last call, all in one file write, and then answers those
    // reports. Called once a frame, after the courier, so nothing waits to be written at a pause or quit.
    void WriteProgress();

private:
    using Percents = std::map<std::string, double, std::less<>>;

    void LoadPlayer();
    // Takes a report into the batch; false if it is nothing new.
    bool TakeProgress(const std::string& achievement, double percent, const Outcome& answer);
    void Write(const Percents& unwritten, Durability durability);
    const Percents& KnownProgress() const;
    // Throws the error status while signed out or when the folder has gone away.
    void RequireAccount() const;
    SlotFiles FilesOf(const std::string& slotName) const;

    Courier& _courier;
    const Settings& _settings;
    const Clock& _clock;
    std::filesystem::path _folder;
    std::string _playerId;
    std::string _playerName;
    // The file as this machine last read or wrote it, read once per sign-in.
    mutable std::optional<Percents> _known;
    // Reported and not yet written, with the answers that wait for the write.
    Percents _unwritten;
    std::vector<Outcome> _waiting;
    bool _isDurable = false;
};

}  // namespace tavern
