// The game's own clock, which the player cannot wind on: a server's time and the seconds counted since.
#include "services/sdk_manager.h"
#include "services/server_time_checker.h"

namespace tavern {
namespace {

constexpr int kRereadSeconds = 1200;
constexpr double kRetrySeconds = 180;

}  // namespace

DateTime SDKManager::GetTime() const {
    return isOfflineMode ? DateTime::Min() : googleTime.AddSeconds(gameTime);
}

void SDKManager::StartTimer(bool isResetGametime) {
    if (isResetGametime) gameTime = 0;
    if (!_timer.Running()) _timer = StartRoutine(Tick());
}

Routine SDKManager::Tick() {
    while (!isOfflineMode) {
        ++gameTime;
        co_await RealSeconds(1);
        if (gameTime < kRereadSeconds || _isTimeRenewaling || isOfflineMode) continue;
        _isTimeRenewaling = true;
        StartRoutine(serverTimeChecker->GetServerTime(std::bind_front(&SDKManager::ResetTime, this)));
    }
}

void SDKManager::ResetTime(bool isSuccess, DateTime dateTime) {
    if (isSuccess) {
        googleTime = dateTime.AddHours(kClockHoursAhead);
        gameTime = 0;
        _isTimeRenewaling = false;
    } else {
        Invoke(kRetrySeconds, [this] { _isTimeRenewaling = false; });
    }
}

}  // namespace tavern
