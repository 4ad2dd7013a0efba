/*
 * Reads the clock, language, model and system name from the operating system, and takes from the
 * settings what a desktop can't tell. Wherever a source is missing or empty, a plain default
 * stands in, so callers need no error handling.
 */
#include "platform/desktop/desktop_device.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace tavern {
namespace {

// The first variable that is set and not empty wins, so LANGUAGE outranks the others.
std::string LocaleName() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return "";
}

}  // namespace

DateTime SystemClock::UtcNow() const {
    return DateTime::FromUnixSeconds(std::time(nullptr));
}

DateTime SystemClock::LocalNow() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is in seconds east of UTC, so at UTC+1 it adds 3600 and 12:00 UTC reads as 13:00.
    return DateTime::FromUnixSeconds(now + local.tm_gmtoff);
}

double SystemClock::Uptime() const {
    // The steady clock keeps running evenly when the system time is changed, which time-outs
    // depend on.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _launch).count();
}

// A locale is named like "de_AT.UTF-8@euro", and LANGUAGE lists several with colons.
std::string DesktopDevice::SystemLanguage() const {
    std::string tag = _language.empty() ? LocaleName() : _language;
    tag = tag.substr(0, tag.find_first_of(".@:"));
    std::ranges::replace(tag, '_', '-');
    // "de_AT.UTF-8@euro" becomes "de-AT" and "de:en" becomes "de". "C.UTF-8" is cut to "C", which
    // names no language and so gives "en".
    return tag.empty() || tag == "C" || tag == "POSIX" ? "en" : tag;
}

std::string DesktopDevice::Model() const {
    std::ifstream file("/sys/class/dmi/id/product_name");
    std::string model;
    // If the file can't be opened, the text stays empty and the default is used.
    std::getline(file, model);
    return model.empty() ? "PC" : model;
}

std::string DesktopDevice::OperatingSystem() const {
    // Zeroed so that the texts are empty, not garbage, if uname fails.
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

SafeInsets DesktopDevice::SafeArea() const {
    return {.top = _settings.Number("device.safe_top"), .bottom = _settings.Number("device.safe_bottom")};
}

std::optional<double> DesktopDevice::ParseNumber(std::string_view text) const {
    const std::string& point = _settings.Text("device.decimal_point");
    std::string plain(text);
    if (point != ".") {
        // With a decimal comma, "1.5" is refused, not read as one and a half.
        if (plain.find('.') != std::string::npos) return std::nullopt;
        if (const size_t at = plain.find(point); at != std::string::npos)
            plain.replace(at, point.size(), ".");
    }
    double number = 0;
    const char* end = plain.data() + plain.size();
    const auto read = std::from_chars(plain.data(), end, number);
    // The whole text must be used up. "1,5" becomes "1.5" and passes, but "1,5,2" becomes "1.5,2",
    // where reading stops early and gives nothing.
    return read.ec == std::errc() && read.ptr == end ? std::optional(number) : std::nullopt;
}

bool DesktopDevice::HasSystemFeature(std::string_view name) const {
    return std::ranges::count(_settings.Texts("device.features"), name) > 0;
}

}  // namespace tavern
