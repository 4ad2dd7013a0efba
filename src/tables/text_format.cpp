/*
 * Turns numbers and patterns into text without consulting the locale. FormatN and FormatF go
 * through Fixed, which takes rounded digits from ScaledDigits and then places the point, the
 * commas and the sign. Both FormatShortest overloads go through General, which leaves the digits
 * to fmt. FillPlaceholders walks its pattern once, front to back.
 */
#include "tables/text_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace tavern {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;
constexpr size_t kGroupSize = 3;

std::string NotFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

// A carry out of the front makes the number longer: "999" becomes "1000", and an empty string
// becomes "1".
void AddOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
}

// The digits of |value| x 10^decimals, rounded. It rounds the decimal that a person would write for the
// value, so 1.005 goes up although the nearest double lies just below it.
std::string ScaledDigits(double value, int decimals) {
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), kDoubleDigits - 1);
    const size_t exponentAt = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, exponentAt - 2);
    // 1.005 with 2 decimals keeps 0 + 1 + 2 = 3 digits, "100", and the 5 after them makes it
    // "101". 0.5 with no decimals keeps 0 digits but still rounds up to "1". Below 0 the value is
    // too small to round up.
    const int kept = std::stoi(scientific.substr(exponentAt + 1)) + 1 + decimals;
    if (kept < 0) return "";
    const auto length = static_cast<size_t>(kept);
    const bool roundsUp = length < digits.size() && digits[length] >= '5';
    digits.resize(length, '0');
    if (roundsUp) AddOne(digits);
    return digits;
}

std::string Fixed(double value, int decimals, bool grouped) {
    if (!std::isfinite(value)) return NotFinite(value);
    decimals = std::max(decimals, 0);
    const auto fraction = static_cast<size_t>(decimals);
    std::string text = ScaledDigits(value, decimals);
    const bool isZero = text.find_first_not_of('0') == std::string::npos;
    // Keeps a digit before the point: 0.05 with 2 decimals arrives as "5" and is padded to "005",
    // then reads "0.05".
    if (text.size() <= fraction) text.insert(0, fraction + 1 - text.size(), '0');

    size_t whole = text.size() - fraction;
    if (fraction > 0) text.insert(whole, ".");
    // Goes from right to left, so that a new comma does not shift the places still to come:
    // 1234567 gets one at 4, then one at 1.
    while (grouped && whole > kGroupSize) {
        whole -= kGroupSize;
        text.insert(whole, ",");
    }
    // What rounds to zero loses its minus: -0.001 with 2 decimals reads "0.00".
    return value < 0 && !isZero ? "-" + text : text;
}

std::string General(double value, int digits) {
    if (!std::isfinite(value)) return NotFinite(value);
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

struct Placeholder {
    size_t index = 0;
    size_t length = 0;
};

std::optional<Placeholder> PlaceholderAtStart(std::string_view text) {
    if (!text.starts_with('{')) return std::nullopt;
    Placeholder found;
    const char* end = text.data() + text.size();
    // An unsigned index takes no sign or space, so "{-1}" counts as malformed.
    const auto [next, error] = std::from_chars(text.data() + 1, end, found.index);
    if (error != std::errc() || next == end || *next != '}') return std::nullopt;
    found.length = static_cast<size_t>(next - text.data()) + 1;
    return found;
}

}  // namespace

std::string FormatN(double value, int decimals) {
    return Fixed(value, decimals, true);
}

std::string FormatF(double value, int decimals) {
    return Fixed(value, decimals, false);
}

std::string FormatShortest(double value) {
    return General(value, kDoubleDigits);
}

std::string FormatShortest(float value) {
    return General(value, kFloatDigits);
}

std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> arguments) {
    std::string text;
    text.reserve(pattern.size());
    while (!pattern.empty()) {
        const std::optional<Placeholder> placeholder = PlaceholderAtStart(pattern);
        if (placeholder && placeholder->index < arguments.size()) {
            text += arguments[placeholder->index];
            pattern.remove_prefix(placeholder->length);
        } else {
            // "{{0}}" fails as a placeholder at its first brace and comes out as "{0}".
            text += pattern.front();
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace tavern
