#pragma once

#include "platform/analytics.h"
#include "platform/consent.h"
#include "platform/desktop/courier.h"
#include "platform/desktop/event_log.h"

namespace tavern {

// Analytics that stay on the machine, as lines of a log.
class LoggedAnalytics final : public Analytics {
public:
    LoggedAnalytics(Courier& courier, EventLog& log) : _courier(courier), _log(log) {}

    void CheckAvailability(const Tracked& owner, Outcome answer) override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override;
    void SetCrashKey(std::string_view key, std::string_view value) override;

    bool AreAppEventsInitialised() const override { return _areAppEventsInitialised; }
    void InitialiseAppEvents(const Tracked& owner, Outcome answer) override;
    void ActivateApp() override;
    void LogAppEvent(std::string_view name) override;

private:
    Courier& _courier;
    EventLog& _log;
    bool _areAppEventsInitialised = false;
};

// An advert service with no adverts, which notes in the log what it is told.
class LoggedAdverts final : public Adverts {
public:
    LoggedAdverts(Courier& courier, EventLog& log) : _courier(courier), _log(log) {}

    void Initialise(const Tracked& owner, Outcome answer) override;
    void SetPrivacyFlag(MediationNetwork network, std::string_view name, bool value) override;

private:
    Courier& _courier;
    EventLog& _log;
};

}  // namespace tavern
