#pragma once

#include "engine/component.h"
#include "state/cloud_save_client.h"

namespace tavern {

// The cloud slots as the games service keeps them. It sits beside the services hub, for the whole run.
class AndroidCloudSaveClient : public Singleton<AndroidCloudSaveClient>, public ICloudSaveClient {
public:
    void OpenWithAutomaticConflictResolution(const std::string& name, SlotCallback callback) override;
    void WriteSavedGameData(const Slot& savedGame, const std::string& data, SlotCallback callback) override;
    void ReadSavedGameData(const Slot& savedGame, ReadCallback callback) override;
    void DeleteSavedGame(const Slot& savedGame, DeleteCallback callback) override;
};

// How every part of the game reaches the cloud.
struct CloudManager {
    static ICloudSaveClient& Client() { return *AndroidCloudSaveClient::instance; }
};

}  // namespace tavern
