#pragma once

// Whole files in and out. Every failure is a SaveError that names the file and the system's reason.

#include <filesystem>
#include <string_view>

#include "platform/save_value.h"
#include "platform/storage.h"

namespace tavern {

// An open file that closes itself.
class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    Bytes ReadAll();
    void WriteAll(std::string_view content);
    void Sync();
    // False if another holds the lock. It is released on closing, however the process ends.
    bool TryLock();

private:
    std::filesystem::path _path;
    int _descriptor;
};

// Waiting for the disk can cost a frame, so only what the player would miss after a power cut does.
enum class Durability { durable, relaxed };

bool FileExists(const std::filesystem::path& path);
Bytes ReadFile(const std::filesystem::path& path);
// Writes beside the file and renames, so a kill at any instant leaves the old content or the new.
void ReplaceFile(const std::filesystem::path& path, std::string_view content,
                 Durability durability = Durability::durable);
void RemoveFile(const std::filesystem::path& path);
void CreateFolder(const std::filesystem::path& path);

// For small JSON records that can be made again: a missing or damaged one reads as an empty map.
SaveValue ReadRecordOrEmpty(const std::filesystem::path& path);

}  // namespace tavern
