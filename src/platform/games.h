#pragma once

#include <string>

#include "platform/answer.h"
#include "platform/date_time.h"
#include "platform/storage.h"

namespace tavern {

enum class SignInMode { silent, interactive };

// The description of a saved-games slot, as it was when opened or written.
struct SavedGameSlot {
    std::string name;
    bool isOpen = false;
    DateTime modified;
    int playedSeconds = 0;
    std::string description;
    // Tells this version from one that another device writes meanwhile; empty for a slot never written.
    std::string revision;
};

struct SavedGameUpdate {
    Bytes data;
    int playedSeconds = 0;
    std::string description;
};

// The games service: the player's account, achievements and saved games. An answer's last argument is
// the name of an error status, empty on success.
class Games {
public:
    virtual ~Games() = default;

    virtual void SignIn(const Tracked& owner, SignInMode mode, Outcome answer) = 0;
    virtual bool IsSignedIn() const = 0;
    // Both are empty while signed out.
    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerName() const = 0;

    // Progress runs from 0 to 100 and never falls.
    virtual void ReportProgress(const Tracked& owner, const std::string& achievement, double percent,
                                Outcome answer) = 0;
    virtual double Progress(const std::string& achievement) const = 0;

    virtual bool HasSavedGames() const = 0;
    virtual void ActivateSavedGames(const Tracked& owner, Outcome answer) = 0;
    // Of conflicting versions, the longest played is kept.
    virtual void OpenSlot(const Tracked& owner, const std::string& name,
                          Answer<SavedGameSlot, std::string> answer) = 0;
    // A slot that was never written has no bytes.
    virtual void ReadSlot(const Tracked& owner, const SavedGameSlot& slot,
                          Answer<Bytes, std::string> answer) = 0;
    virtual void WriteSlot(const Tracked& owner, const SavedGameSlot& slot, const SavedGameUpdate& update,
                           Answer<SavedGameSlot, std::string> answer) = 0;
    virtual void DeleteSlot(const SavedGameSlot& slot) = 0;
};

}  // namespace tavern
