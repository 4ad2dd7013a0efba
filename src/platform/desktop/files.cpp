/*
 * Wraps the system's file calls so that failures surface as SaveError. OpenFile owns one
 * descriptor and carries the reading, writing, syncing and locking; the free functions build
 * whole-file operations on it. ReplaceFile is the path for content that must never be seen half
 * written.
 */
#include "platform/desktop/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace tavern {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0666;

// The default reason is evaluated at each call, so Fail must directly follow the failed system
// call, before anything else can change errno.
[[noreturn]] void Fail(std::string_view action, const fs::path& path,
                       std::error_code reason = {errno, std::generic_category()}) {
    throw SaveError(fmt::format("Could not {} {}: {}", action, path.string(), reason.message()));
}

}  // namespace

// O_CLOEXEC keeps programs started by the game from inheriting the descriptor, which would hold a
// lock from TryLock after the game has closed. When opening fails the constructor throws, so the
// destructor never sees a negative descriptor.
OpenFile::OpenFile(const fs::path& path, int flags)
    : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {
    if (_descriptor < 0) Fail("open", path);
}

OpenFile::~OpenFile() {
    close(_descriptor);
}

Bytes OpenFile::ReadAll() {
    Bytes content;
    std::array<char, 16384> chunk;
    // A count of 0 is the end of the file; a read interrupted by a signal is tried again.
    while (const ssize_t count = read(_descriptor, chunk.data(), chunk.size())) {
        if (count > 0) {
            content.append(chunk.data(), count);
        } else if (errno != EINTR) {
            Fail("read", _path);
        }
    }
    return content;
}

void OpenFile::WriteAll(std::string_view content) {
    while (!content.empty()) {
        const ssize_t count = write(_descriptor, content.data(), content.size());
        if (count >= 0) {
            // The system may take only part of the content, so the loop goes on with the rest.
            content.remove_prefix(count);
        } else if (errno != EINTR) {
            Fail("write", _path);
        }
    }
}

void OpenFile::Sync() {
    // EINVAL comes from file systems that have nothing to sync.
    if (fsync(_descriptor) != 0 && errno != EINVAL) Fail("write", _path);
}

bool OpenFile::TryLock() {
    // A file system without locks is no reason to keep the player out.
    return flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

Bytes ReadFile(const fs::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

void ReplaceFile(const fs::path& path, std::string_view content, Durability durability) {
    const fs::path draft = path.string() + ".tmp";
    try {
        OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(content);
        // The content must reach the disk before the rename does, or a power cut could leave the
        // new name on an incomplete file.
        if (durability == Durability::durable) file.Sync();
        if (rename(draft.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (const SaveError&) {
        // The message was already built from errno, so this call cannot spoil it.
        unlink(draft.c_str());
        throw;
    }
    // The rename itself is an entry of the folder.
    if (durability == Durability::durable) OpenFile(path.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void RemoveFile(const fs::path& path) {
    // A file that is already gone counts as removed.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

void CreateFolder(const fs::path& path) {
    std::error_code reason;
    fs::create_directories(path, reason);
    if (reason) Fail("create", path, reason);
}

SaveValue ReadRecordOrEmpty(const fs::path& path) {
    try {
        SaveValue record;
        record.Merge(SaveValue::FromJson(ReadFile(path)));
        return record;
    } catch (const SaveError&) {
        return {};
    }
}

}  // namespace tavern
