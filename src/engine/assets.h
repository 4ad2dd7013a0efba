#pragma once

#include <filesystem>
#include <string_view>

namespace tavern {

// The folder of shipped files: the nearest `data` at or above the program's own folder.
const std::filesystem::path& AssetRoot();
void SetAssetRoot(std::filesystem::path root);

std::filesystem::path AssetPath(std::string_view relative);

}  // namespace tavern
