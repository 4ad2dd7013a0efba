/*
 * Connects the cloud save interface to the platform's games service. Callers hold slots as opaque
 * shared pointers; inside is an AndroidSavedGame with the service's own record, wrapped on the way
 * out and unwrapped by MetadataOf on the way in. Results and errors alike arrive through the
 * callback, where an empty error text means success.
 */
#include "services/cloud_client.h"

#include "platform/platform.h"

namespace tavern {
namespace {

constexpr const char* kInvalidType = "InvalidSavedGameType";

struct AndroidSavedGame final : ICloudSavedGame {
    explicit AndroidSavedGame(SavedGameSlot slot) : Metadata(std::move(slot)) {}

    std::string Name() const override { return Metadata.name; }
    bool IsOpen() const override { return Metadata.isOpen; }
    DateTime ModificationDate() const override { return Metadata.modified; }

    SavedGameSlot Metadata;
};

const SavedGameSlot* MetadataOf(const ICloudSaveClient::Slot& savedGame) {
    // The cast gives null both for an empty pointer and for a slot of another type, so one check
    // in the callers covers both.
    const auto* own = dynamic_cast<const AndroidSavedGame*>(savedGame.get());
    return own ? &own->Metadata : nullptr;
}

Answer<SavedGameSlot, std::string> Wrapping(ICloudSaveClient::SlotCallback callback) {
    return [callback = std::move(callback)](const SavedGameSlot& slot, const std::string& error) {
        // On failure the callback gets no slot, so it has to look at the error before using the
        // pointer.
        callback(error.empty() ? std::make_shared<AndroidSavedGame>(slot) : nullptr, error);
    };
}

}  // namespace

void AndroidCloudSaveClient::OpenWithAutomaticConflictResolution(const std::string& name,
                                                                 SlotCallback callback) {
    Platform::Current().games.OpenSlot(*this, name, Wrapping(std::move(callback)));
}

void AndroidCloudSaveClient::WriteSavedGameData(const Slot& savedGame, const std::string& data,
                                                SlotCallback callback) {
    const SavedGameSlot* slot = MetadataOf(savedGame);
    // The refusal goes to the callback before this method returns, so a caller must be ready for
    // an answer during its own call.
    if (!slot) return callback(nullptr, kInvalidType);
    const Platform& platform = Platform::Current();
    // From the save rather than the game state, whose scene may have ended while the slot was opening.
    const SavedGameUpdate update{.data = data,
                                 .playedSeconds = platform.saveStore.Cache().Get("ach_playTimer", 0),
                                 .description = "Saved at " + platform.clock.LocalNow().ToString()};
    // The callback receives a new slot made from the record that the service returns, not the one
    // passed in.
    platform.games.WriteSlot(*this, *slot, update, Wrapping(std::move(callback)));
}

void AndroidCloudSaveClient::ReadSavedGameData(const Slot& savedGame, ReadCallback callback) {
    const SavedGameSlot* slot = MetadataOf(savedGame);
    if (!slot) return callback(nullptr, {}, kInvalidType);
    // Reading returns bytes and no new record, so the slot passed in is captured and handed back.
    // The capture also keeps it alive until the answer.
    Platform::Current().games.ReadSlot(*this, *slot,
                                       [savedGame, callback](const Bytes& data, const std::string& error) {
                                           callback(error.empty() ? savedGame : nullptr, data, error);
                                       });
}

// The service does not answer a deletion, so the slot is opened again to see that it is empty.
void AndroidCloudSaveClient::DeleteSavedGame(const Slot& savedGame, DeleteCallback callback) {
    const SavedGameSlot* slot = MetadataOf(savedGame);
    if (!slot) return callback(kInvalidType);
    Games& games = Platform::Current().games;
    games.DeleteSlot(*slot);
    // The slot pointer refers into savedGame, which the caller holds during this call, so the name
    // can still be read after the deletion request.
    games.OpenSlot(*this, slot->name, [callback](const SavedGameSlot& after, const std::string& error) {
        // A slot that opens with a revision still has content and is reported as "NotDeleted". If
        // opening failed, that error is passed on; an empty text means that the slot is empty.
        callback(error.empty() && !after.revision.empty() ? "NotDeleted" : error);
    });
}

}  // namespace tavern
