/*
 * Stands in for a desktop by noting down what would have been done to it. Copied texts, opened
 * links and notifications go into the caller's record first and then, as text, into an event log
 * in the home folder. Copy and OpenUrl report success, so callers go on as they would on a working
 * desktop.
 */
#include <fmt/format.h>

#include "platform/desktop/event_log.h"
#include "platform/desktop/shell.h"

namespace tavern {
namespace {

constexpr int kLargestLog = 64 * 1024;

// The desktop of a game without a window.
class RecordingShell final : public Shell {
public:
    RecordingShell(DesktopRecord& record, const std::filesystem::path& home, const Clock& clock)
        : _record(record), _pictures(home / "pictures"), _log(home / "desktop.log", clock, kLargestLog) {}

    bool Copy(const std::string& text) override {
        // Holds just the latest text, as a clipboard does, while links and notifications pile up
        // in order.
        _record.clipboard = text;
        _log.Add("clipboard " + text);
        return true;
    }

    bool OpenUrl(const std::string& url) override {
        _record.openedLinks.push_back(url);
        _log.Add("link " + url);
        return true;
    }

    void Notify(const Notification& notification) override {
        _record.shownNotifications.push_back(notification);
        _log.Add(
            fmt::format("notification {}: {}: {}", notification.id, notification.title, notification.body));
    }

    std::filesystem::path PicturesFolder() const override { return _pictures; }
    float BatteryLevel() const override { return -1; }

private:
    // Held by reference, so the record must outlive the shell.
    DesktopRecord& _record;
    std::filesystem::path _pictures;
    EventLog _log;
};

}  // namespace

std::unique_ptr<Shell> MakeRecordingShell(DesktopRecord& record, const std::filesystem::path& home,
                                          const Clock& clock) {
    return std::make_unique<RecordingShell>(record, home, clock);
}

}  // namespace tavern
