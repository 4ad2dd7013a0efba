#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "platform/date_time.h"
#include "services/current_gdpr.h"
#include "services/reward_offer.h"

namespace tavern {

class ServerTimeChecker;

// Hears how a sign-in from inside the game ended.
class ILogin {
public:
    virtual void LoginSuccess() = 0;
    virtual void LoginFailed() = 0;

protected:
    ~ILogin() = default;
};

// The hub of the platform's services. It is made before the title and lives for the whole run.
class SDKManager : public Singleton<SDKManager> {
public:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    bool isPC = false;
    // By the device's clock.
    DateTime gameStartDate;
    // What a notch and a system bar cover, in interface units, as the last camera fit found it.
    float safeTop = 0;
    float safeBottom = 0;

    // ---- Offers and analytics (sdk_manager.cpp) ----
    // Calls the offer's StartReward a moment later, if it still exists. One request runs at a time and others
    // are dropped. The placement names the offer for an advert service; the grant does not depend on it.
    template <std::derived_from<IRewardAD> Offer>
    void CallRewardAD(Offer& offer, std::string_view /*placement*/) {
        GetReward(Handle<IRewardAD>(offer, offer));
    }
    bool isAdProcessing = false;
    // An advert is on screen, which in this edition never happens.
    bool isRewardAD = false;

    // Events are dropped while the analytics service is not ready.
    void LogEvent(std::string_view name) const;
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) const;
    // Reports an activation of the app to the social network.
    void SetFacebookSDK();

    // ---- The game clock (game_clock.cpp) ----
    // The smallest date-time in offline mode.
    DateTime GetTime() const;
    void StartTimer(bool isResetGametime);
    // The game's day turns nine hours ahead of UTC.
    static constexpr int kClockHoursAhead = 9;
    bool isOfflineMode = false;
    // The clock at its last reading, and the seconds counted since.
    DateTime googleTime;
    int gameTime = 0;
    ServerTimeChecker* serverTimeChecker = nullptr;

    // ---- Consent (consent_step.cpp) ----
    bool IsUSAPrivacy() const;
    bool IsGdprRegion() const { return _gdpr.isGdprOn; }
    // Whether the settings need a privacy button.
    bool HasPrivacyOptions() const { return IsGdprRegion() || IsUSAPrivacy(); }
    void ShowPrivacyOptionsForm();
    void ShowUSAPrivacyOptionsForm();
    // The consent step is over.
    bool isGdprOn = false;
    // The player's consent rules out advertising offers.
    bool isNoAd = false;

    // ---- Sign-in (sign_in.cpp) ----
    // The title's chain: sign in, then choose between the local save and its cloud copy.
    void StartLogin() { TryLogin(true); }
    void TryLogin(bool isFirst);
    // Both leave the title's chain; the second is the player's answer to a cloud page.
    void StartWithoutCloud();
    void ForceStart();
    // From inside the game. The listener hears exactly one answer, if it still exists.
    template <std::derived_from<ILogin> Listener>
    void RetryLogin(Listener& listener) {
        SignInFor(Handle<ILogin>(listener, listener));
    }
    // The cloud copy may be written without asking.
    bool isAutoSave = false;

private:
    void GetReward(Handle<IRewardAD> offer);
    void DelayReward(const Handle<IRewardAD>& offer);

    Routine Tick();
    void ResetTime(bool isSuccess, DateTime dateTime);

    void StartConsent();
    void OnConsentInfoUpdated(const std::string& error);
    void CancleGDPR();
    void NextGdpr();
    void InitialiseAdverts();
    Routine StartAdSet();

    void StartCloudAfterNetworkCheck();
    void CloudAfterNetworkCheck();
    void SignInFor(const Handle<ILogin>& listener);

    CurrentGdpr _gdpr;
    bool _isGdprPop = false;
    bool _isAnalyticsChecked = false;
    bool _isAnalyticsReady = false;
    RoutineHandle _timer;
    bool _isTimeRenewaling = false;
    // By the device's uptime: when the app was paused, and the part of a second that pauses have not yet
    // added to the clock.
    std::optional<double> _pausedAt;
    double _pausedFor = 0;
};

}  // namespace tavern
