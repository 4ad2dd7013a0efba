#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavern {

// The pixels at the screen's edges that a notch or a system bar covers.
struct SafeInsets {
    int top = 0;
    int bottom = 0;
};

// Facts about the machine and the app that runs on it.
class Device {
public:
    virtual ~Device() = default;

    // A tag such as "en", "de-AT" or "zh-TW".
    virtual std::string SystemLanguage() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    // Three numbers joined by dots.
    virtual std::string AppVersion() const = 0;
    virtual bool IsDevelopmentBuild() const = 0;
    // From 0 to 1, or negative without a battery.
    virtual float BatteryLevel() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    virtual SafeInsets SafeArea() const = 0;
    // Reads a number in the device's number format.
    virtual std::optional<double> ParseNumber(std::string_view text) const = 0;
    virtual bool HasSystemFeature(std::string_view name) const = 0;
};

}  // namespace tavern
