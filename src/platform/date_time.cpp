/*
 * Converts between a count of seconds and calendar dates, and reads and writes the ISO and HTTP
 * forms. FromParts and Parts are the two directions, with std::chrono doing the calendar work on
 * whole days and plain arithmetic the time of day. The readers pick numbers from fixed positions
 * without checking them, then accept the text only if the writer gives back the very same
 * characters. A change to ToIso or ToHttp therefore also changes what is accepted.
 */
#include "platform/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <ostream>

namespace tavern {
namespace {

namespace chrono = std::chrono;

// Sunday comes first because ToHttp indexes this by `c_encoding`, where Sunday is 0.
constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr size_t kIsoDateLength = 10;
constexpr size_t kIsoLength = 19;
constexpr size_t kHttpLength = 29;

chrono::sys_days DayOf(DateTime time) {
    // Floor, not truncation, keeps times before 1970 on the right day: -1 second is 1969-12-31,
    // not 1970-01-01.
    return chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(time.UnixSeconds())));
}

// The caller must have checked the length. Text that is no number gives 0, and the comparison in
// the reader then refuses it.
int NumberAt(std::string_view text, size_t at, size_t length = 2) {
    int number = 0;
    std::from_chars(text.data() + at, text.data() + at + length, number);
    return number;
}

}  // namespace

DateTime DateTime::FromParts(const CalendarParts& parts) {
    // A day past the month's end runs on into the next: 2026-02-30 becomes 2026-03-02, which no
    // longer matches the text it came from.
    const chrono::sys_days day = chrono::year(parts.year) / parts.month / parts.day;
    return FromUnixSeconds(parts.second)
        .AddMinutes(parts.minute)
        .AddHours(parts.hour)
        .AddDays(day.time_since_epoch().count());
}

// Both readers check a text by writing its time out again, which also refuses a 30th of February.
std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    // The added time makes 19 characters, so the second call goes past this line.
    if (text.size() == kIsoDateLength) return ParseIso(std::string(text) + "T00:00:00");
    // A bare date with a "Z" is left with 10 characters here and is refused by the next line.
    if (text.ends_with('Z')) text.remove_suffix(1);
    if (text.size() != kIsoLength) return std::nullopt;
    const DateTime time = FromParts({NumberAt(text, 0, 4), NumberAt(text, 5), NumberAt(text, 8),
                                     NumberAt(text, 11), NumberAt(text, 14), NumberAt(text, 17)});
    return time.ToIso() == text ? std::optional(time) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseHttp(std::string_view text) {
    if (text.size() != kHttpLength) return std::nullopt;
    // An unknown name gives month 13. It cannot pass, since ToHttp writes only names from the
    // table.
    const int month = static_cast<int>(std::ranges::find(kMonths, text.substr(8, 3)) - kMonths.begin()) + 1;
    const DateTime time = FromParts({NumberAt(text, 12, 4), month, NumberAt(text, 5), NumberAt(text, 17),
                                     NumberAt(text, 20), NumberAt(text, 23)});
    // The weekday is not read above but is compared here, so "Mon, 01 Mar 2026", which was a
    // Sunday, is refused.
    return time.ToHttp() == text ? std::optional(time) : std::nullopt;
}

CalendarParts DateTime::Parts() const {
    const chrono::year_month_day date(DayOf(*this));
    // Seconds since midnight, 0 to 86399: 45296 splits into 12:34:56.
    const int seconds = static_cast<int>(*this - Date());
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = seconds / kSecondsPerHour,
            .minute = seconds % kSecondsPerHour / kSecondsPerMinute,
            .second = seconds % kSecondsPerMinute};
}

DateTime DateTime::Date() const {
    // Days are counted from 1970, so the start is Unix second 0 and not the default value, which
    // lies in year 1.
    return FromUnixSeconds(0).AddDays(DayOf(*this).time_since_epoch().count());
}

std::string DateTime::ToIso() const {
    // Position 10 is the blank after a date with a four-digit year.
    return ToString().replace(kIsoDateLength, 1, "T");
}

std::string DateTime::ToHttp() const {
    const CalendarParts parts = Parts();
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT",
                       kWeekdays[chrono::weekday(DayOf(*this)).c_encoding()], parts.day,
                       kMonths[parts.month - 1], parts.year, parts.hour, parts.minute, parts.second);
}

std::string DateTime::ToString() const {
    const CalendarParts parts = Parts();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", parts.year, parts.month, parts.day, parts.hour,
                       parts.minute, parts.second);
}

std::ostream& operator<<(std::ostream& out, DateTime time) {
    return out << time.ToString();
}

}  // namespace tavern
