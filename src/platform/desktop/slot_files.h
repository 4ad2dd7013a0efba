#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/games.h"

namespace tavern {

// One saved-games slot in a folder: "<name>.slot", a line of JSON that describes it followed by its bytes.
// A tool that syncs the folder leaves a version in conflict beside it, under a longer name.
class SlotFiles {
public:
    SlotFiles(std::filesystem::path folder, std::string name);

    // Keeps the longest played version and deletes the others.
    SavedGameSlot Resolve() const;
    Bytes Read() const;
    void Write(const SavedGameSlot& description, const Bytes& data) const;
    void Delete() const;

private:
    std::filesystem::path MainFile() const;
    std::vector<std::filesystem::path> ConflictingFiles() const;

    std::filesystem::path _folder;
    std::string _name;
};

}  // namespace tavern
