// The game's own clock, which the player cannot wind on: a server's time and the seconds counted since.
#include <cmath>
#include <utility>

#include "platform/platform.h"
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

// The ticking stops with the app, so a pause winds the clock on by as long as it lasted. The uptime measures
// that, which the player cannot change as they can the device's date.
void SDKManager::OnApplicationPause(bool paused) {
    const double uptime = Platform::Current().clock.Uptime();
    if (paused) {
        _pausedAt = uptime;
        return;
    }
    if (!_pausedAt) return;
    _pausedFor += uptime - *std::exchange(_pausedAt, std::nullopt);
    const double seconds = std::floor(_pausedFor);
    _pausedFor -= seconds;
    gameTime += static_cast<int>(seconds);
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
