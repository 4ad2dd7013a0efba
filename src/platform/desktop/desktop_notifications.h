/*
 * Declares a schedule that is loaded on construction and depends on Pump being called regularly,
 * as nothing is shown between calls.
 */
#pragma once

#include <filesystem>
#include <vector>

#include "platform/desktop/courier.h"
#include "platform/desktop/shell.h"
#include "platform/notifications.h"
#include "platform/settings.h"

namespace tavern {

// Keeps the schedule in a file, and hands the desktop what falls due while the game runs.
class DesktopNotifications final : public Notifications {
public:
    DesktopNotifications(Courier& courier, const Settings& settings, Shell& shell, const Clock& clock,
                         std::filesystem::path file);

    void RequestPermission(const Tracked& owner, Answer<bool> answer) override;
    void Schedule(const Notification& notification, int secondsFromNow) override;
    void CancelAll() override;
    // The reference shows the live list, so Schedule, CancelAll and Pump change what it holds and
    // can invalidate iterators into it.
    const std::vector<ScheduledNotification>& Scheduled() const override { return _scheduled; }

    void Pump();

private:
    void Load();
    // Writes the whole list each time, so it must follow every change to the schedule.
    void Store() const;

    Courier& _courier;
    Shell& _shell;
    const Clock& _clock;
    std::filesystem::path _file;
    // Read from the settings once. It governs showing, not scheduling.
    bool _isAllowed;
    std::vector<ScheduledNotification> _scheduled;
};

}  // namespace tavern
