#pragma once

#include <string>

#include "platform/clock.h"
#include "platform/desktop/shell.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace tavern {

// The machine's own clock and time zone.
class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
    double Uptime() const override;

private:
    std::chrono::steady_clock::time_point _launch = std::chrono::steady_clock::now();
};

// What the system tells of itself, and from the settings what a desktop does not have.
class DesktopDevice final : public Device {
public:
    // An empty language stands for the desktop's own.
    DesktopDevice(const Settings& settings, const Shell& shell, std::string language)
        : _settings(settings), _shell(shell), _language(std::move(language)) {}

    std::string SystemLanguage() const override;
    std::string Model() const override;
    std::string OperatingSystem() const override;
    std::string AppVersion() const override { return _settings.Text("app.version"); }
    bool IsDevelopmentBuild() const override { return _settings.Flag("app.development"); }
    float BatteryLevel() const override { return _shell.BatteryLevel(); }
    bool IsNetworkReachable() const override { return _settings.Flag("network.reachable"); }
    SafeInsets SafeArea() const override;
    std::optional<double> ParseNumber(std::string_view text) const override;
    bool HasSystemFeature(std::string_view name) const override;

private:
    const Settings& _settings;
    const Shell& _shell;
    std::string _language;
};

}  // namespace tavern
