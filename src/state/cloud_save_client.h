#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/date_time.h"

namespace tavern {

// The slot that holds the copy of the save file.
inline constexpr const char* kCloudSlot = "PlayerData";

// An opened slot of the games service.
class ICloudSavedGame {
public:
    virtual ~ICloudSavedGame() = default;

    virtual std::string Name() const = 0;
    virtual bool IsOpen() const = 0;
    virtual DateTime ModificationDate() const = 0;
};

// The way to the cloud slots. Answers come on the main thread, perhaps late and perhaps never; an empty
// error means success, and with any other the slot is null. Data is a save file's bytes.
class ICloudSaveClient {
public:
    using Slot = std::shared_ptr<ICloudSavedGame>;
    using SlotCallback = std::function<void(const Slot& savedGame, const std::string& error)>;
    using ReadCallback =
        std::function<void(const Slot& savedGame, const std::string& data, const std::string& error)>;
    using DeleteCallback = std::function<void(const std::string& error)>;

    virtual ~ICloudSaveClient() = default;

    // Of two versions of the slot, the one played longer is kept.
    virtual void OpenWithAutomaticConflictResolution(const std::string& name, SlotCallback callback) = 0;
    virtual void WriteSavedGameData(const Slot& savedGame, const std::string& data,
                                    SlotCallback callback) = 0;
    // A slot that was never written reads as no bytes.
    virtual void ReadSavedGameData(const Slot& savedGame, ReadCallback callback) = 0;
    virtual void DeleteSavedGame(const Slot& savedGame, DeleteCallback callback) = 0;
};

}  // namespace tavern
