/*
 * Looks for the data folder on first use, keeps it and resolves asset paths against it.
 */
#include "engine/assets.h"

namespace tavern {
namespace {

namespace fs = std::filesystem;

fs::path FindRoot() {
    std::error_code error;
    // Climbs until the file system's root. If the link cannot be read the path is empty, and
    // "data" in the working folder is used.
    for (fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
         folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "data", error)) return folder / "data";
    }
    return "data";
}

fs::path& Root() {
    static fs::path root = FindRoot();
    return root;
}

}  // namespace

const fs::path& AssetRoot() {
    return Root();
}

void SetAssetRoot(fs::path root) {
    Root() = std::move(root);
}

fs::path AssetPath(std::string_view relative) {
    return Root() / relative;
}

}  // namespace tavern
