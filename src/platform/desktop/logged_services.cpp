/*
 * Stands in for analytics and advert services by writing what they are told to the event log.
 * Requests that expect an answer go through the courier, each under its own Service, so a fault
 * plan can delay or fail them; the other calls write their line at once.
 */
#include "platform/desktop/logged_services.h"

#include <fmt/format.h>

namespace tavern {

void LoggedAnalytics::CheckAvailability(const Tracked& owner, Outcome answer) {
    _courier.Serve(Service::analytics, owner, std::move(answer));
}

void LoggedAnalytics::LogEvent(std::string_view name) {
    _log.Add(fmt::format("event {}", name));
}

void LoggedAnalytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    _log.Add(fmt::format("event {} {}={}", name, parameter, value));
}

void LoggedAnalytics::SetCrashKey(std::string_view key, std::string_view value) {
    _log.Add(fmt::format("crash-key {}={}", key, value));
}

void LoggedAnalytics::InitialiseAppEvents(const Tracked& owner, Outcome answer) {
    // The flag is set inside the courier's work, so a planned failure leaves it false.
    _courier.Serve(Service::appEvents, owner, std::move(answer), [this] { _areAppEventsInitialised = true; });
}

void LoggedAnalytics::ActivateApp() {
    _log.Add("app-activated");
}

void LoggedAnalytics::LogAppEvent(std::string_view name) {
    _log.Add(fmt::format("app-event {}", name));
}

void LoggedAdverts::Initialise(const Tracked& owner, Outcome answer) {
    _courier.Serve(Service::adverts, owner, std::move(answer), [this] { _log.Add("adverts initialised"); });
}

void LoggedAdverts::SetPrivacyFlag(MediationNetwork network, std::string_view name, bool value) {
    // Networks are numbered from 1 in the log: the enum value 0 with a true flag gives "adverts
    // network1 name=true".
    _log.Add(fmt::format("adverts network{} {}={}", static_cast<int>(network) + 1, name, value));
}

}  // namespace tavern
