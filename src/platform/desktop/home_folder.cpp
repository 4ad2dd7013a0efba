#include "platform/desktop/home_folder.h"

#include <fcntl.h>
#include <fmt/format.h>

namespace tavern {
namespace {

std::filesystem::path Created(const std::filesystem::path& folder) {
    CreateFolder(folder);
    return std::filesystem::absolute(folder);
}

}  // namespace

// The lock is on the folder itself, so a read-only home still opens and nothing is left behind.
HomeFolder::HomeFolder(const std::filesystem::path& path, const FaultPlan& faults)
    : _path(Created(path)), _faults(faults), _lock(_path, O_RDONLY | O_DIRECTORY) {
    if (!_lock.TryLock()) {
        throw SaveError(
            fmt::format("Another copy of the game is already running on {}. Close it, or choose another "
                        "folder with --home.",
                        _path.string()));
    }
}

void HomeFolder::Write(const std::string& name, std::string_view content) {
    const auto planned = _faults.find(Service::storage);
    if (planned != _faults.end() && !planned->second.error.empty()) throw SaveError(planned->second.error);
    ReplaceFile(_path / name, content);
}

}  // namespace tavern
