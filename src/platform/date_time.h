#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace tavern {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

struct CalendarParts {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// A date and time of day in whole seconds, in whichever zone its source names. The default is the
// smallest value, 0001-01-01 00:00:00, which stands for "no time known".
class DateTime {
public:
    constexpr DateTime() = default;

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime FromUnixSeconds(std::int64_t seconds) { return DateTime(seconds); }
    static DateTime FromParts(const CalendarParts& parts);
    // "2026-03-01T12:00:00", with or without a closing "Z", or a date alone.
    static std::optional<DateTime> ParseIso(std::string_view text);
    // "Sun, 01 Mar 2026 12:00:00 GMT"
    static std::optional<DateTime> ParseHttp(std::string_view text);

    constexpr std::int64_t UnixSeconds() const { return _seconds; }
    CalendarParts Parts() const;
    // Midnight at the start of this day.
    DateTime Date() const;

    constexpr DateTime AddSeconds(std::int64_t seconds) const { return DateTime(_seconds + seconds); }
    constexpr DateTime AddMinutes(std::int64_t count) const { return AddSeconds(count * kSecondsPerMinute); }
    constexpr DateTime AddHours(std::int64_t count) const { return AddSeconds(count * kSecondsPerHour); }
    constexpr DateTime AddDays(std::int64_t count) const { return AddSeconds(count * kSecondsPerDay); }

    std::string ToIso() const;
    std::string ToHttp() const;
    // "2026-03-01 12:00:00"
    std::string ToString() const;

    // The seconds from b to a.
    friend constexpr std::int64_t operator-(DateTime a, DateTime b) { return a._seconds - b._seconds; }
    // NOLINTNEXTLINE(modernize-use-nullptr): the compiler's own comparison with 0.
    friend constexpr auto operator<=>(DateTime, DateTime) = default;
    friend std::ostream& operator<<(std::ostream& out, DateTime time);

private:
    static constexpr std::int64_t kSmallest = -62'135'596'800;

    explicit constexpr DateTime(std::int64_t seconds) : _seconds(seconds) {}

    std::int64_t _seconds = kSmallest;
};

}  // namespace tavern
