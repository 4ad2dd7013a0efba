#pragma once

#include <string>
#include <vector>

#include "platform/answer.h"
#include "platform/date_time.h"

namespace tavern {

struct Notification {
    std::string id;
    std::string title;
    std::string body;
};

struct ScheduledNotification {
    Notification notification;
    DateTime dueUtc;
};

// One-shot reminders, shown by the system while the player is away from the game.
class Notifications {
public:
    virtual ~Notifications() = default;

    // Answers whether notifications are authorised.
    virtual void RequestPermission(const Tracked& owner, Answer<bool> answer) = 0;
    // Replaces a scheduled notification with the same id.
    virtual void Schedule(const Notification& notification, int secondsFromNow) = 0;
    virtual void CancelAll() = 0;
    virtual const std::vector<ScheduledNotification>& Scheduled() const = 0;
};

}  // namespace tavern
