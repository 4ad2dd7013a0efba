#pragma once

#include <string>

#include "engine/component.h"
#include "state/cloud_save_client.h"

namespace tavern {

// What the player is shown of a save in order to choose between two.
struct SaveFacts {
    std::string id;
    std::string name;
    std::string version;
    int day = 0;
    int time = 0;
    int rebirth = 0;
};

// The local save beside its cloud copy, which is held in memory until it is chosen.
struct SaveData {
    SaveFacts local;
    SaveFacts server;
    std::string serverFile;
};

// Chooses at the title between the local save and its cloud copy, and keeps that copy up to date during play.
// It sits beside the services hub, so an upload outlives its scene.
class CloudSaveManager : public Singleton<CloudSaveManager> {
public:
    // ---- The title's choice (cloud_choice.cpp). It ends in TitleManager::StartGame or on a page. ----
    void GlobalCloudOpen();
    // Whatever the slot still answers to the last opening changes nothing.
    void IgnoreLateAnswers() { _opening.Renew(); }
    // Makes the copy the local save, unless it comes from a newer app.
    static void StartCloud(const SaveData& saves);
    static void StartLocal();

    // ---- During play (cloud_save_manager.cpp) ----
    // Uploads the save file, unless an upload is under way. Failures are only logged.
    void GlobalAutoSave();

private:
    void ReadSaveGame(const ICloudSaveClient::Slot& savedGame, const std::string& openError);
    void WriteSaveGame(const ICloudSaveClient::Slot& savedGame, const std::string& openError);

    Tracked _opening;
    bool _isSaving = false;
};

}  // namespace tavern
