#pragma once

#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/consent.h"
#include "platform/device.h"
#include "platform/games.h"
#include "platform/http.h"
#include "platform/notifications.h"
#include "platform/save_store.h"
#include "platform/settings.h"
#include "platform/sharing.h"

namespace tavern {

// Everything that the game asks of the machine it runs on.
struct PlatformServices {
    const Settings& settings;
    const Clock& clock;
    SaveStore& saveStore;
    Http& http;
    Games& games;
    Notifications& notifications;
    ShareSheet& share;
    Review& review;
    Links& links;
    Clipboard& clipboard;
    Consent& consent;
    Adverts& adverts;
    Analytics& analytics;
    Device& device;
};

// The services of one kind of machine, as in `Platform::Current().games.IsSignedIn()`.
class Platform : public PlatformServices {
public:
    // The newest platform that still exists.
    static Platform& Current();

    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform();

    // Delivers the answers that are due. Called once a frame, and now and then while minimised.
    virtual void Pump() = 0;

protected:
    explicit Platform(const PlatformServices& services);
};

}  // namespace tavern
