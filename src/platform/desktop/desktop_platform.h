#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/faults.h"
#include "platform/platform.h"

namespace tavern {

struct DesktopOptions {
    // Where the save, the player's settings and the logs live; empty for the user's data folder.
    std::filesystem::path home;
    // The shipped data, with its settings.toml; empty for the asset root.
    std::filesystem::path dataFolder;
    // Each is "KEY=VALUE".
    std::vector<std::string> overrides;
    // Empty for the desktop's own.
    std::string systemLanguage;
    // Null for the machine's clock. Otherwise it must outlive the platform.
    const ManualClock* clock = nullptr;
    // Nothing reaches the real desktop: it is recorded, and pictures stay in the home.
    bool isHeadless = false;
};

// What a headless platform would have handed to the desktop. It is also written to desktop.log.
struct DesktopRecord {
    std::vector<std::string> openedLinks;
    std::string clipboard;
    std::vector<Notification> shownNotifications;
};

// The platform of a Linux desktop, with the handles that tests and the driver need.
class DesktopPlatform : public Platform {
public:
    virtual const std::filesystem::path& Home() const = 0;
    virtual FaultPlan& Faults() = 0;
    virtual const DesktopRecord& Record() const = 0;
    // The lines of the analytics log, oldest first and without their times: "event Rebirth",
    // "event Cloud_Error CloudErrorCode=TimeOver", "app-event D001", "crash-key ShopConfirm=...".
    virtual std::vector<std::string> LoggedEvents() const = 0;

protected:
    using Platform::Platform;
};

// Throws, with a message for the player, on a wrong setting or a home that another game is using.
std::unique_ptr<DesktopPlatform> MakeDesktopPlatform(const DesktopOptions& options);

}  // namespace tavern
