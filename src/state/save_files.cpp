#include "state/save_files.h"

#include <charconv>
#include <exception>

#include "state/save_format.h"

namespace tavern {
namespace {

bool Succeeds(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The event that reports a failed read of that generation; its number tells which newer ones existed.
std::string_view FailureEvent(SaveFile failed, bool hadFile, bool hadFirstBackup) {
    if (failed == SaveFile::current) return "BackupError_1";
    if (failed == SaveFile::firstBackup) return hadFile ? "BackupError_2" : "";
    if (hadFile) return hadFirstBackup ? "BackupError_3" : "BackupError_6";
    return hadFirstBackup ? "BackupError_4" : "BackupError_5";
}

// Copies that generation over every newer one.
void RestoreFrom(SaveStore& store, SaveFile file) {
    if (file == SaveFile::secondBackup) store.Restore(SaveFile::firstBackup);
    if (file != SaveFile::current) store.Restore(SaveFile::current);
}

}  // namespace

LoadOutcome LoadThroughBackups(SaveStore& store, const std::function<void(const SaveDocument&)>& read,
                               const std::function<void(std::string_view)>& logEvent) {
    const bool hadFile = store.Exists(SaveFile::current);
    const bool hadFirstBackup = store.Exists(SaveFile::firstBackup);
    LoadOutcome outcome = LoadOutcome::noSave;

    for (const SaveFile file : {SaveFile::current, SaveFile::firstBackup, SaveFile::secondBackup}) {
        if (!store.Exists(file)) continue;
        // Read where it lies, so that a backup serves on a full or read-only disk too.
        const bool isRead = Succeeds([&] {
            store.Load(file);
            read(store.Cache());
        });
        if (isRead && outcome == LoadOutcome::stuck) return LoadOutcome::stuckWithBackup;
        if (isRead) {
            // Should this fail, the next save writes the file or tells the player why not.
            Succeeds([&] { RestoreFrom(store, file); });
            return LoadOutcome::loaded;
        }

        if (const std::string_view event = FailureEvent(file, hadFile, hadFirstBackup); !event.empty()) {
            logEvent(event);
        }
        const bool isKept = outcome != LoadOutcome::stuck && Succeeds([&] { store.KeepAside(file); });
        outcome = isKept ? LoadOutcome::damaged : LoadOutcome::stuck;
    }
    store.Cache() = {};
    return outcome;
}

void RotateBackups(SaveStore& store) {
    store.Backup(SaveFile::firstBackup);
    store.Backup(SaveFile::current);
}

void RequireLoadable(const SaveDocument& document) {
    ReadSavedState(document, {});
}

void InstallCloudCopy(SaveStore& store, std::string_view bytes) {
    RequireLoadable(store.Open(bytes));
    RotateBackups(store);
    store.WriteRaw(bytes);
}

std::int64_t VersionNumber(std::string_view version) {
    std::string digits(version);
    std::erase(digits, '.');
    std::int64_t number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

bool IsFromNewerApp(std::string_view saveVersion, std::string_view appVersion) {
    return VersionNumber(saveVersion) / 10 > VersionNumber(appVersion) / 10;
}

}  // namespace tavern
