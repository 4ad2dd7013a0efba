#pragma once

#include <map>
#include <string>

namespace tavern {

// Each kind of request that can go wrong. Storage answers at once, so it can only fail, and on writing.
enum class Service {
    storage,
    httpHead,
    httpGet,
    signIn,
    achievements,
    savedGames,
    slotOpen,
    slotRead,
    slotWrite,
    notificationPermission,
    share,
    review,
    consentInformation,
    consentForm,
    adverts,
    analytics,
    appEvents,
};

// What a test makes go wrong. A silent or failing request does none of its work.
struct Fault {
    // Seconds on the platform's clock until the answer.
    double delay = 0;
    bool isSilent = false;
    std::string error;
};

// As in `platform.Faults()[Service::slotOpen] = {.delay = 13}`; it holds for requests made from then on.
using FaultPlan = std::map<Service, Fault>;

}  // namespace tavern
