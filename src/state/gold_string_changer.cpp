/*
 * Turns amounts and durations in seconds into display text. Amounts of either type and any
 * precision meet in AmountText, which settles the infinite case, nudges the value and then picks
 * grouped digits or a unit. Durations are split by ClockFace and joined again by
 * JoinInReadingOrder, which asks TextManager for the language, so that instance must exist before
 * a duration is formatted.
 */
#include "state/gold_string_changer.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/date_time.h"
#include "state/state_types.h"
#include "tables/text_manager.h"

namespace tavern {
namespace {

constexpr const char* kInfinity = "Infinity";
constexpr int kFirstUnitAmount = 1'000'000;
constexpr int kDigitsPerUnit = 3;
constexpr int kGoldDecimals = 3;
constexpr int kDamageDecimals = 1;

// Digits are dropped, never rounded, so an amount a hair below a round figure would read as 1.999M. It is
// lifted first: by the noise of a single-precision factor, and by ten where the text has a unit. Neither
// reaches one in the last digit shown.
BigAmount Nudged(const BigAmount& amount) {
    static const BigAmount kNoise = BigAmount::FromDigits(10'000'001, -7);
    constexpr int kNudge = 10;
    const BigAmount lifted = amount + kNudge;
    // Small amounts skip the ten, because there it would show: 500 would read as 510.
    return (lifted >= kFirstUnitAmount ? lifted : amount) * kNoise;
}

std::string AmountText(const BigAmount& amount, int decimals) {
    if (amount.Exponent() >= kInfiniteExponent) return kInfinity;
    const BigAmount shown = Nudged(amount);
    if (shown < kFirstUnitAmount) return shown.Truncated().ToGroupedText();
    // Two digits before the point need five in all: for 12,345,678 the magnitude 7 gives 7 % 3 + 1
    // + 3 = 5, hence 12.345 and the unit.
    return shown.ToUnitText(shown.Magnitude() % kDigitsPerUnit + 1 + decimals);
}

// The parts are given largest unit first, which Arabic reads last.
std::string JoinInReadingOrder(std::vector<std::string> parts, std::string_view separator) {
    if (TextManager::instance->IsArabic()) std::ranges::reverse(parts);
    return fmt::to_string(fmt::join(parts, separator));
}

std::string Counted(int count, std::string_view unitKey) {
    // With Arabic the unit text therefore comes before its number too.
    return JoinInReadingOrder({std::to_string(count), TextManager::instance->Text(unitKey)}, "");
}

struct ClockFace {
    explicit ClockFace(int time)
        : hours(time / kSecondsPerHour),
          minutes(time % kSecondsPerHour / kSecondsPerMinute),
          seconds(time % kSecondsPerMinute) {}

    int hours;
    int minutes;
    int seconds;
};

std::string TimeInWords(int time, std::string_view separator) {
    const ClockFace face(time);
    std::vector<std::string> parts;
    if (face.hours > 0) parts.push_back(Counted(face.hours, "Hour"));
    if (face.minutes > 0) parts.push_back(Counted(face.minutes, "Minute"));
    // Seconds appear only below one hour, or when nothing else does: 3,905 gives 1 hour and 5
    // minutes, and 0 still gives 0 seconds.
    if (parts.empty() || (face.hours == 0 && face.seconds > 0))
        parts.push_back(Counted(face.seconds, "Second"));
    return JoinInReadingOrder(std::move(parts), separator);
}

}  // namespace

std::string GoldStringChanger::GetGoldString(const BigAmount& amount) {
    return AmountText(amount, kGoldDecimals);
}

std::string GoldStringChanger::GetGoldString(double amount) {
    // NaN also reads as Infinity, and neither reaches the BigAmount constructor.
    return std::isfinite(amount) ? GetGoldString(BigAmount(amount)) : kInfinity;
}

std::string GoldStringChanger::GetDamageString(const BigAmount& amount) {
    return AmountText(amount, kDamageDecimals);
}

std::string GoldStringChanger::GetTimeString(int time) {
    return TimeInWords(time, " ");
}

std::string GoldStringChanger::GetTimeStringUnderBar(int time) {
    return TimeInWords(time, "_");
}

std::string GoldStringChanger::GetTimeStringColon(int time) {
    // A countdown that has run past its end reads 00:00.
    const ClockFace face(std::max(time, 0));
    std::vector<std::string> fields = {fmt::format("{:02}", face.minutes),
                                       fmt::format("{:02}", face.seconds)};
    if (face.hours > 0) fields.insert(fields.begin(), std::to_string(face.hours));
    return JoinInReadingOrder(std::move(fields), ":");
}

}  // namespace tavern
