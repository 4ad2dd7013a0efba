#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

// Numbers and placeholders as text, the same under every locale: "," groups and "." starts the decimals.
namespace tavern {

// With thousands separators, halves rounded away from zero: "N0" gives 1,235 and "N2" gives 1,234.50.
std::string FormatN(double value, int decimals);
inline std::string FormatN0(double value) {
    return FormatN(value, 0);
}
inline std::string FormatN2(double value) {
    return FormatN(value, 2);
}

// The same without separators: "F4" gives 1234.5000.
std::string FormatF(double value, int decimals);
inline std::string FormatF4(double value) {
    return FormatF(value, 4);
}

// No more digits than needed, and at most 15 significant ones (7 for a float), so that 3 x 0.1 reads 0.3.
std::string FormatShortest(double value);
std::string FormatShortest(float value);

// Replaces {0}, {1}, ... with the arguments, and {{ and }} with a brace. A placeholder that is malformed or
// has no argument stays as it is written, so a slip in a translation shows instead of stopping the game.
std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> arguments);

inline std::string ToText(std::string_view text) {
    return std::string(text);
}
inline std::string ToText(std::integral auto number) {
    return std::to_string(number);
}
inline std::string ToText(std::floating_point auto number) {
    return FormatShortest(number);
}

// FillPlaceholders for texts and numbers: Format("Day {0}", 12).
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::array<std::string, sizeof...(Arguments)> texts = {ToText(arguments)...};
    return FillPlaceholders(pattern, texts);
}

}  // namespace tavern
