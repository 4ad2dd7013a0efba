#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/save_store.h"

// What is done to the save file as a whole, by the game state and by the title before there is one.

namespace tavern {

enum class LoadOutcome {
    loaded,
    noSave,
    // Every generation is damaged; each has been kept aside.
    damaged,
    // The file can neither be read nor kept aside, so it must not be written over yet.
    stuck,
    // The same, but a backup was read in its place.
    stuckWithBackup,
};

// Loads the file into the store's cache and hands that to `read`, which throws if it is of no use; then the
// backups are tried in turn, and the first good one is restored. A file is kept aside before it is
// overwritten. Unless one is read, the cache ends empty.
LoadOutcome LoadThroughBackups(SaveStore& store, const std::function<void(const SaveDocument&)>& read,
                               const std::function<void(std::string_view event)>& logEvent);

// Moves every generation one step back, so that the first backup equals the file.
void RotateBackups(SaveStore& store);

// Throws unless the game could start from these values.
void RequireLoadable(const SaveDocument& document);

// Makes a downloaded copy the save file, after moving the present one into the backups. A copy that the game
// could not start from throws and changes nothing.
void InstallCloudCopy(SaveStore& store, std::string_view bytes);

// "1.2.3" is 123; a text that is no version is 0.
std::int64_t VersionNumber(std::string_view version);

// Versions that differ only in their last digit share their saves.
bool IsFromNewerApp(std::string_view saveVersion, std::string_view appVersion);

}  // namespace tavern
