/*
 * Sets up the service components and analytics in Awake, then begins the consent step in Start. It
 * also pays reward offers after a short delay, with isAdProcessing held from the request to the
 * payment, and passes events on once analytics has answered without an error.
 */
#include "services/sdk_manager.h"

#include "engine/node.h"
#include "engine/problems.h"
#include "platform/platform.h"
#include "rewards/achieve_manager.h"
#include "services/cloud_client.h"
#include "services/cloud_save_manager.h"
#include "services/server_time_checker.h"
#include "state/data_manager.h"

namespace tavern {
namespace {

constexpr double kGrantSeconds = 0.05;
constexpr const char* kPcFeature = "com.google.android.play.feature.HPE_EXPERIENCE";

}  // namespace

void SDKManager::Awake() {
    serverTimeChecker = &node().Add<ServerTimeChecker>();
    node().Add<AndroidCloudSaveClient>();
    node().Add<CloudSaveManager>();
    SetFacebookSDK();
    // The answer comes through the callback, and an empty error means success. Until then
    // _isAnalyticsReady is false and LogEvent does nothing.
    Platform::Current().analytics.CheckAvailability(*this, [this](const std::string& error) {
        _isAnalyticsChecked = true;
        _isAnalyticsReady = error.empty();
    });
}

void SDKManager::Start() {
    StartConsent();
    isPC = Platform::Current().device.HasSystemFeature(kPcFeature);
    gameStartDate = Platform::Current().clock.LocalNow();
}

void SDKManager::GetReward(Handle<IRewardAD> offer) {
    // The flag is taken at the request, so a second call within the 0.05 seconds is dropped, not
    // queued.
    if (std::exchange(isAdProcessing, true)) return;
    Invoke(kGrantSeconds, [this, offer = std::move(offer)] { DelayReward(offer); });
}

// The advert counter goes up even if the offer has gone in the meantime, but not if StartReward
// throws.
void SDKManager::DelayReward(const Handle<IRewardAD>& offer) {
    // An offer that fails must not shut out all later ones.
    Guarded([&] {
        if (offer) offer->StartReward();
        // The counters belong to the main scene, which a grant may outlive.
        if (DataManager::instance) AchieveManager::AchieveAdd(Achieve::watchRewardAd, 0.0);
    });
    isAdProcessing = false;
}

void SDKManager::LogEvent(std::string_view name) const {
    if (_isAnalyticsReady) Platform::Current().analytics.LogEvent(name);
}

void SDKManager::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) const {
    if (_isAnalyticsReady) Platform::Current().analytics.LogEvent(name, parameter, value);
}

// Activation is reported at once if app events are ready, otherwise after they have been
// initialised. If that fails, no activation is reported.
void SDKManager::SetFacebookSDK() {
    Analytics& analytics = Platform::Current().analytics;
    if (analytics.AreAppEventsInitialised()) return analytics.ActivateApp();
    analytics.InitialiseAppEvents(*this, [&analytics](const std::string& error) {
        if (error.empty()) analytics.ActivateApp();
    });
}

}  // namespace tavern
