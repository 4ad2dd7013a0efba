#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/answer.h"

namespace tavern {

enum class ConsentRegion { none, gdpr, us };

// The player's privacy choices, stored under the IAB's TCF and GPP keys.
class Consent {
public:
    // Puts a yes-or-no form on screen and calls `close` with whether the player agreed.
    using FormPresenter = std::function<void(ConsentRegion region, std::function<void(bool isAgreed)> close)>;

    virtual ~Consent() = default;

    // For a platform without forms of its own. Until it is set, a form that is due answers with an error.
    virtual void SetFormPresenter(FormPresenter presenter) = 0;

    virtual void UpdateInformation(const Tracked& owner, Outcome answer) = 0;
    // Both answer when the form has closed; the first needs no form outside a region or once answered.
    virtual void ShowFormIfRequired(const Tracked& owner, Outcome answer) = 0;
    virtual void ShowPrivacyOptionsForm(const Tracked& owner, Outcome answer) = 0;
    virtual bool IsPrivacyOptionsRequired() const = 0;
    virtual bool CanRequestAds() const = 0;

    // The app's default preferences; a missing key is 0 or empty.
    virtual int PreferenceNumber(std::string_view key) const = 0;
    virtual std::string PreferenceText(std::string_view key) const = 0;
};

enum class MediationNetwork { first, second, third };

// The advert service that consent governs. The game shows no advert.
class Adverts {
public:
    virtual ~Adverts() = default;

    virtual void Initialise(const Tracked& owner, Outcome answer) = 0;
    // Passes on one privacy choice under the network's name for it, such as "gdpr.consent".
    virtual void SetPrivacyFlag(MediationNetwork network, std::string_view name, bool value) = 0;
};

}  // namespace tavern
