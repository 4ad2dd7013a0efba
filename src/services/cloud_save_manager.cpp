/*
 * Uploads the save file in two steps: `GlobalAutoSave` opens the slot, and `WriteSaveGame`
 * receives it, checks the file and sends its raw bytes. `_isSaving` covers only the write, not the
 * opening.
 */
#include "services/cloud_save_manager.h"

#include "platform/platform.h"
#include "services/cloud_client.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "state/save_files.h"

namespace tavern {

void CloudSaveManager::GlobalAutoSave() {
    if (_isSaving) return;
    CloudManager::Client().OpenWithAutomaticConflictResolution(
        kCloudSlot, std::bind_front(&CloudSaveManager::WriteSaveGame, this));
}

void CloudSaveManager::WriteSaveGame(const ICloudSaveClient::Slot& savedGame, const std::string& openError) {
    const SDKManager& sdk = *SDKManager::instance;
    if (!openError.empty()) return sdk.LogEvent("Cloud_SError_Op");
    // While the slot was opening a reset may have begun, or the copy may have turned out to be unreadable.
    const bool isAllowed = DataManager::instance ? DataManager::instance->IsUploadAllowed() : sdk.isAutoSave;
    // Two openings can both pass the first check, as the flag goes up only below; the second one
    // stops here.
    if (!isAllowed || _isSaving) return;

    Bytes data;
    try {
        const SaveStore& store = Platform::Current().saveStore;
        data = store.ReadRaw();
        // Checked before sending, so a file that raises `SaveError` does not replace the cloud
        // copy.
        RequireLoadable(store.Open(data));
    } catch (const SaveError&) {
        return sdk.LogEvent("Cloud_SError");
    }
    _isSaving = true;
    CloudManager::Client().WriteSavedGameData(savedGame, data,
                                              [this, &sdk](const auto&, const std::string& error) {
                                                  // Cleared on failure too, or one failed upload would
                                                  // block every later one.
                                                  _isSaving = false;
                                                  if (!error.empty()) sdk.LogEvent("Cloud_SError");
                                              });
}

}  // namespace tavern
