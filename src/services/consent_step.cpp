// Asking for the player's consent at start-up, and passing the answer on to the advert networks.
#include "platform/platform.h"
#include "services/consent_form.h"
#include "services/local_push.h"
#include "services/sdk_manager.h"

namespace tavern {
namespace {

constexpr double kConsentSeconds = 10;
constexpr double kAnalyticsPollSeconds = 0.1;
// 20 polls of 0.1 seconds make a wait of about 2 seconds at most.
constexpr int kMostAnalyticsPolls = 20;

// A text that is neither of the two known ones leaves the networks as they are.
void SetUSPrivacy() {
    const Platform& platform = Platform::Current();
    const std::string choice = platform.consent.PreferenceText("IABGPP_HDR_GppString");
    const bool isAllowed = choice == platform.settings.Text("consent.gpp_allowed");
    if (!isAllowed && choice != platform.settings.Text("consent.gpp_opted_out")) return;
    // The first network's flag has the opposite sense: an allowed player gives false, true, true
    // down these three lines, and one who opted out gives true, false, false.
    platform.adverts.SetPrivacyFlag(MediationNetwork::first, "do-not-sell", !isAllowed);
    platform.adverts.SetPrivacyFlag(MediationNetwork::second, "privacy.consent", isAllowed);
    platform.adverts.SetPrivacyFlag(MediationNetwork::third, "consent", isAllowed);
}

void SetPartnerConsent(const CurrentGdpr& gdpr) {
    const Platform& platform = Platform::Current();
    platform.adverts.SetPrivacyFlag(MediationNetwork::first, "consent",
                                    gdpr.IsPartnerConsent(platform.settings.Text("consent.first_partner")));
    platform.adverts.SetPrivacyFlag(MediationNetwork::second, "gdpr.consent",
                                    gdpr.IsPartnerConsent(platform.settings.Text("consent.second_partner")));
}

}  // namespace

void SDKManager::StartConsent() {
    Consent& consent = Platform::Current().consent;
    _gdpr.SetData(consent);
    // Set before the update is requested, since its answer may lead straight to showing a form.
    consent.SetFormPresenter(
        [this](ConsentRegion region, auto close) { StartRoutine(ShowConsentForm(node(), region, close)); });
    // If nothing has settled the matter within this time, start-up goes on without the answer.
    Invoke(kConsentSeconds, [this] { CancleGDPR(); });
    consent.UpdateInformation(*this, [this](const std::string& error) { OnConsentInfoUpdated(error); });
}

// After an error no advert service is set up, since nobody has agreed to one; reminders are still asked for.
void SDKManager::OnConsentInfoUpdated(const std::string& error) {
    // Runs after a failed update and after the form step, with or without an error. The `isGdprOn`
    // set here means that this step is over; `_gdpr.isGdprOn` is another field and says whether
    // the regulation applies.
    const auto finish = [this](const std::string& failure) {
        isGdprOn = true;
        _isGdprPop = false;
        if (failure.empty()) {
            NextGdpr();
        } else {
            StartRoutine(StartAdSet());
        }
    };
    if (!error.empty()) return finish(error);
    // Raised before the form is requested, so that the timer in `CancleGDPR` does not cut in while
    // the player is reading.
    _isGdprPop = true;
    Platform::Current().consent.ShowFormIfRequired(*this, finish);
}

void SDKManager::CancleGDPR() {
    if (isGdprOn || _isGdprPop) return;
    isGdprOn = true;
    InitialiseAdverts();
}

void SDKManager::NextGdpr() {
    const Platform& platform = Platform::Current();
    // Read again, because the player's answer may have changed the record since `StartConsent`.
    _gdpr.SetData(platform.consent);
    // Where the regulation does not apply, `isNoAd` is false whatever the vendor record holds.
    isNoAd = _gdpr.isGdprOn && !_gdpr.CanAdShow(platform.settings.Number("consent.vendor_number"));
    if (_gdpr.isGdprOn) SetPartnerConsent(_gdpr);
    if (IsUSAPrivacy()) SetUSPrivacy();
    // Comes last, so the networks have their privacy flags before the advert service is set up.
    if (platform.consent.CanRequestAds()) InitialiseAdverts();
}

void SDKManager::InitialiseAdverts() {
    // The result is not looked at: `StartAdSet` follows a failed set-up as well.
    Platform::Current().adverts.Initialise(*this, [this](const std::string&) { StartRoutine(StartAdSet()); });
}

// Waits a little for analytics, so that the player's answer can be logged.
Routine SDKManager::StartAdSet() {
    // Ends early once analytics has been checked, and goes on without it when the polls run out.
    for (int polls = 0; polls < kMostAnalyticsPolls && !_isAnalyticsChecked; ++polls) {
        co_await RealSeconds(kAnalyticsPollSeconds);
    }
    LocalPush::RequestAllow();
}

bool SDKManager::IsUSAPrivacy() const {
    // Depends on `_gdpr`, so `SetData` must have run before this is asked.
    return !_gdpr.isGdprOn && Platform::Current().consent.IsPrivacyOptionsRequired();
}

void SDKManager::ShowPrivacyOptionsForm() {
    // A changed answer goes through the whole of `NextGdpr`, while the US form below only passes
    // its flags on again.
    Platform::Current().consent.ShowPrivacyOptionsForm(*this, [this](const std::string&) { NextGdpr(); });
}

void SDKManager::ShowUSAPrivacyOptionsForm() {
    Platform::Current().consent.ShowPrivacyOptionsForm(*this, [](const std::string&) { SetUSPrivacy(); });
}

}  // namespace tavern
