#pragma once

#include <string>

#include "engine/component.h"
#include "state/cloud_save_client.h"

namespace tavern {

// Keeps the cloud copy up to date during play. It sits beside the services hub, so an upload outlives its
// scene.
class CloudSaveManager : public Singleton<CloudSaveManager> {
public:
    // Uploads the save file, unless an upload is under way. Failures are only logged.
    void GlobalAutoSave();

private:
    void WriteSaveGame(const ICloudSaveClient::Slot& savedGame, const std::string& openError);

    bool _isSaving = false;
};

}  // namespace tavern
