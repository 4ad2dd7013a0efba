#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/notifications.h"
#include "platform/sharing.h"

namespace tavern {

// The desktop around the game's window. Services reach it only through here, so it can be left out.
class Shell : public Clipboard {
public:
    virtual bool OpenUrl(const std::string& url) = 0;
    // Shows nothing while the player is at the game.
    virtual void Notify(const Notification& notification) = 0;
    virtual std::filesystem::path PicturesFolder() const = 0;
    virtual float BatteryLevel() const = 0;
};

std::unique_ptr<Shell> MakeSystemShell();
// Fills the record, and desktop.log in the home, in place of touching the desktop.
std::unique_ptr<Shell> MakeRecordingShell(DesktopRecord& record, const std::filesystem::path& home,
                                          const Clock& clock);

// The game's own folder among the user's data.
std::filesystem::path DefaultHome();

}  // namespace tavern
