/*
 * Keeps a saved-games slot as one file, a JSON header line followed by raw bytes, and settles the
 * conflicts that a syncing tool leaves beside it. Write puts the byte count into the header, and
 * ReadVersion compares it with what follows the line, so a file cut short is not taken for a whole
 * one. Resolve folds rival files into the main one. Read looks at the main file alone, so a
 * rival's progress reaches it only after Resolve has run.
 */
#include "platform/desktop/slot_files.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/desktop/files.h"

namespace tavern {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExtension = ".slot";

struct Version {
    SavedGameSlot description;
    Bytes data;
};

// Nothing for a file that is damaged or only half synced.
std::optional<Version> ReadVersion(const fs::path& path) {
    const Bytes content = ReadFile(path);
    // JSON escapes line breaks inside texts, so the first one ends the header, even when the data
    // holds more of them.
    const size_t lineEnd = content.find('\n');
    if (lineEnd == Bytes::npos) return std::nullopt;
    try {
        const SaveValue header = SaveValue::FromJson(content.substr(0, lineEnd));
        Version version{{.name = header.Get("name", ""),
                         .isOpen = true,
                         .modified = header.Get<DateTime>("modified"),
                         .playedSeconds = header.Get("playedSeconds", 0),
                         .description = header.Get("description", ""),
                         .revision = header.Get("revision", "")},
                        content.substr(lineEnd + 1)};
        // A missing size becomes -1, which no length equals. A size of 500 with 300 bytes after
        // the line also gives nothing.
        return header.Get("size", -1) == std::ssize(version.data) ? std::optional(version) : std::nullopt;
    } catch (const SaveError&) {
        return std::nullopt;
    }
}

}  // namespace

SlotFiles::SlotFiles(fs::path folder, std::string name) : _folder(std::move(folder)), _name(std::move(name)) {
    // The parameter is unsigned because isalnum is undefined for negative characters. The rule
    // also keeps path separators and dots out of the file name.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    if (_name.empty() || !std::ranges::all_of(_name, isPlain)) throw std::runtime_error("BadSlotName");
}

// A damaged slot still opens, so that a new upload can replace it; reading it is what fails.
SavedGameSlot SlotFiles::Resolve() const {
    std::optional<Version> best = FileExists(MainFile()) ? ReadVersion(MainFile()) : std::nullopt;
    for (const fs::path& path : ConflictingFiles()) {
        const std::optional<Version> rival = ReadVersion(path);
        if (!rival) continue;
        // A tie keeps the version already chosen. With 100 seconds in the main file and rivals of
        // 100 and 250, the first rival is just deleted and the second replaces the main file.
        if (!best || rival->description.playedSeconds > best->description.playedSeconds) {
            best = rival;
            Write(best->description, best->data);
        }
        // Comes after the write, so that an interruption between the two leaves a duplicate and
        // not a loss.
        RemoveFile(path);
    }
    return best ? best->description : SavedGameSlot{.name = _name, .isOpen = true};
}

// A slot never written gives no bytes, while a damaged one throws, so callers can tell them apart.
Bytes SlotFiles::Read() const {
    if (!FileExists(MainFile())) return {};
    if (const std::optional<Version> version = ReadVersion(MainFile())) return version->data;
    throw std::runtime_error("SlotDamaged");
}

void SlotFiles::Write(const SavedGameSlot& description, const Bytes& data) const {
    SaveValue header;
    // Taken from the slot and not from the description, because ConflictingFiles recognises a
    // version by this field.
    header.Set("name", _name);
    header.Set("modified", description.modified);
    header.Set("playedSeconds", description.playedSeconds);
    header.Set("description", description.description);
    header.Set("revision", description.revision);
    header.Set("size", data.size());
    ReplaceFile(MainFile(), header.ToJson() + "\n" + data);
}

void SlotFiles::Delete() const {
    // Rivals have to go too, or the next Resolve would bring the slot back from one of them.
    for (const fs::path& path : ConflictingFiles()) RemoveFile(path);
    RemoveFile(MainFile());
}

fs::path SlotFiles::MainFile() const {
    return _folder / (_name + kExtension);
}

std::vector<fs::path> SlotFiles::ConflictingFiles() const {
    std::vector<fs::path> paths;
    for (const fs::path& path : fs::directory_iterator(_folder)) {
        if (path == MainFile() || path.extension() != kExtension ||
            !path.filename().string().starts_with(_name))
            continue;
        // Another slot's name may begin with this one's.
        const std::optional<Version> version = ReadVersion(path);
        // For the slot "save", a file "save (1).slot" whose header says "save" is listed, and
        // "save2.slot" with its own name is not. A damaged file is not listed either, so it is
        // never deleted as a rival.
        if (version && version->description.name == _name) paths.push_back(path);
    }
    // Directory order is unspecified; sorting makes ties between rivals end the same way each
    // time.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace tavern
