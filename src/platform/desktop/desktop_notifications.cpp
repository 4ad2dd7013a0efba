/*
 * Keeps scheduled reminders in memory and mirrors them to a file after each change. The
 * constructor loads what is still to come, Schedule and CancelAll alter the list, and Pump passes
 * due entries to the shell and removes them. The list in memory is what counts while the game
 * runs, and the file serves only the next start.
 */
#include "platform/desktop/desktop_notifications.h"

#include "engine/problems.h"
#include "platform/desktop/files.h"

namespace tavern {

DesktopNotifications::DesktopNotifications(Courier& courier, const Settings& settings, Shell& shell,
                                           const Clock& clock, std::filesystem::path file)
    : _courier(courier),
      _shell(shell),
      _clock(clock),
      _file(std::move(file)),
      _isAllowed(settings.Flag("notifications.allowed")) {
    // Comes last, since it needs the file path and the clock.
    Load();
}

void DesktopNotifications::RequestPermission(const Tracked& owner, Answer<bool> answer) {
    _courier.Post(Service::notificationPermission,
                  [this, answer = WhileAlive(owner, std::move(answer))](const std::string& plannedError) {
                      // A planned error looks the same as a refusal, because the answer has no
                      // room for a text.
                      answer(_isAllowed && plannedError.empty());
                  });
}

void DesktopNotifications::Schedule(const Notification& notification, int secondsFromNow) {
    // An id is scheduled once at most, so scheduling it again replaces the earlier reminder.
    std::erase_if(_scheduled, [&](const auto& entry) { return entry.notification.id == notification.id; });
    _scheduled.push_back({notification, _clock.UtcNow().AddSeconds(secondsFromNow)});
    Store();
}

void DesktopNotifications::CancelAll() {
    _scheduled.clear();
    Store();
}

void DesktopNotifications::Pump() {
    // The time is taken once for both passes. Read afresh, it could let an entry fall due between
    // them and be removed without being shown.
    const auto isDue = [now = _clock.UtcNow()](const auto& entry) { return entry.dueUtc <= now; };
    for (const ScheduledNotification& entry : _scheduled) {
        if (_isAllowed && isDue(entry)) _shell.Notify(entry.notification);
    }
    // Due entries go even when notifications aren't allowed, so they don't pile up. The file is
    // written only if something was removed.
    if (std::erase_if(_scheduled, isDue) > 0) Store();
}

// What fell due while the game was closed is dropped, since the player is back already.
void DesktopNotifications::Load() {
    try {
        for (const SaveValue& entry : ReadRecordOrEmpty(_file).Get<SaveValue::List>("scheduled")) {
            const DateTime due = entry.Get<DateTime>("due");
            if (due <= _clock.UtcNow()) continue;
            _scheduled.push_back({{entry.Get("id", ""), entry.Get("title", ""), entry.Get("body", "")}, due});
        }
    } catch (const SaveError& error) {
        // Entries read before the error stay scheduled, and the game starts regardless.
        ReportProblem(_file.string() + ": " + error.what());
    }
}

void DesktopNotifications::Store() const {
    SaveValue::List entries;
    for (const auto& [notification, due] : _scheduled) {
        SaveValue& entry = entries.emplace_back();
        entry.Set("id", notification.id);
        entry.Set("title", notification.title);
        entry.Set("body", notification.body);
        entry.Set("due", due);
    }
    SaveValue record;
    record.Set("scheduled", entries);
    try {
        ReplaceFile(_file, record.ToJson(), Durability::relaxed);
    } catch (const SaveError&) {
        // The reminders still come from memory, and the player hears of a bad disk from the save.
    }
}

}  // namespace tavern
