#pragma once

#include <chrono>

#include "platform/date_time.h"

namespace tavern {

// The device's own time, which the player can change. The game clock is built on the network's.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;
    // Seconds since launch, never going back.
    virtual double Uptime() const = 0;
};

// A clock in zone UTC that moves only when told.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime launch) : _launch(launch) {}

    void Advance(double seconds) {
        _elapsed += std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
    }

    DateTime UtcNow() const override {
        return _launch.AddSeconds(std::chrono::floor<std::chrono::seconds>(_elapsed).count());
    }
    DateTime LocalNow() const override { return UtcNow(); }
    double Uptime() const override { return std::chrono::duration<double>(_elapsed).count(); }

private:
    DateTime _launch;
    std::chrono::nanoseconds _elapsed{};
};

}  // namespace tavern
