#pragma once

#include <filesystem>

#include "platform/desktop/faults.h"
#include "platform/desktop/files.h"
#include "platform/storage.h"

namespace tavern {

// The folder of the save, made if it is missing and locked so that two games never write one save.
class HomeFolder final : public Storage {
public:
    HomeFolder(const std::filesystem::path& path, const FaultPlan& faults);

    const std::filesystem::path& Path() const { return _path; }

    bool Exists(const std::string& name) const override { return FileExists(_path / name); }
    Bytes Read(const std::string& name) const override { return ReadFile(_path / name); }
    void Write(const std::string& name, std::string_view content) override;
    void Remove(const std::string& name) override { RemoveFile(_path / name); }

private:
    std::filesystem::path _path;
    const FaultPlan& _faults;
    OpenFile _lock;
};

}  // namespace tavern
