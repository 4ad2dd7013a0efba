#pragma once

#include <string>
#include <string_view>

#include "platform/save_value.h"
#include "platform/storage.h"

namespace tavern {

// The save file and its two backups: "save.dat", "save.dat.bac" and "save.dat.bac.bac".
enum class SaveFile { current, firstBackup, secondBackup };

// The player's save: a cache of typed values, and the sealed file that it is flushed to.
// Every failure is a SaveError, and leaves the files and the cache as they were.
class SaveStore {
public:
    SaveStore(Storage& storage, std::string fileName, std::string password);

    SaveDocument& Cache() { return _cache; }
    // Replaces the cache with the file's values; without a file it becomes empty.
    void Load(SaveFile file = SaveFile::current);
    void Flush();

    bool Exists(SaveFile file = SaveFile::current) const;
    // Copies the file over the next older generation; false if there is nothing to copy.
    bool Backup(SaveFile file);
    // Copies the next older generation over the file; false if there is none.
    bool Restore(SaveFile file);
    // Copies a damaged file to "save.dat.damaged-1" or the next free number, unless one holds it already.
    void KeepAside(SaveFile file);
    void Delete(SaveFile file);

    // The file byte for byte, as the cloud slot keeps it.
    Bytes ReadRaw() const;
    // Makes these bytes the file and their values the cache. Damaged bytes are refused.
    void WriteRaw(std::string_view bytes);

    // Between values and a file's bytes, touching neither the cache nor the files.
    SaveDocument Open(std::string_view bytes) const;
    Bytes Seal(const SaveDocument& document) const;

private:
    std::string NameOf(SaveFile file) const;
    bool Copy(const std::string& from, const std::string& to);

    Storage& _storage;
    std::string _fileName;
    std::string _password;
    SaveDocument _cache;
};

}  // namespace tavern
