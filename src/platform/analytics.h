#pragma once

#include <string_view>

#include "platform/answer.h"

namespace tavern {

// Analytics events, the social network's app events and crash-report keys. Nothing here ever throws.
class Analytics {
public:
    virtual ~Analytics() = default;

    // The start-up check; an error means that analytics and crash reports are unavailable.
    virtual void CheckAvailability(const Tracked& owner, Outcome answer) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
    virtual void SetCrashKey(std::string_view key, std::string_view value) = 0;

    virtual bool AreAppEventsInitialised() const = 0;
    virtual void InitialiseAppEvents(const Tracked& owner, Outcome answer) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name) = 0;
};

}  // namespace tavern
