// BigAmount to and from text, and the floating conversions, which go through decimal text to be exact.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

#include "amount/big_amount.h"

namespace tavern {
namespace {

constexpr int kGroup = 3;
// Indexed by the count of whole thousands in the exponent: 0 for amounts under 1000, 1 for K.
constexpr std::array<std::string_view, 5> kShortUnits = {"", "K", "M", "B", "T"};
constexpr int kLetters = 26;

[[noreturn]] void Unreadable(std::string_view text) {
    throw AmountError(fmt::format("\"{:.60}\" is not an amount", text));
}

// Takes one sign at most. The second one in "--5" is left in the text and fails the digit check of
// the caller.
bool TakeSign(std::string_view& text) {
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) text.remove_prefix(1);
    return isNegative;
}

// Reads digits with at most one point, keeping the leading ones that fit.
BigAmount ReadDecimal(std::string_view text, long long exponent) {
    std::string_view rest = text;
    const bool isNegative = TakeSign(rest);
    if (rest.empty() || rest == ".") Unreadable(text);
    BigAmount::Integer digits = 0;
    int kept = 0;
    bool isFraction = false;
    for (const char c : rest) {
        if (c == '.' && !isFraction) {
            isFraction = true;
            continue;
        }
        if (c < '0' || c > '9') Unreadable(text);
        // A digit after the point lowers the exponent, and a digit that no longer fits raises it,
        // so a dropped decimal leaves it as it was. "12.5" becomes 125 with exponent -1.
        if (isFraction) --exponent;
        if (kept == BigAmount::kPrecision) {
            ++exponent;
        } else {
            digits = digits * 10 + (c - '0');
            // Leading zeros take up no precision: "0.005" keeps one digit, 5, with exponent -3.
            if (digits != 0) ++kept;
        }
    }
    // The exponent is counted in 64 bits, so a huge written power plus the digit count cannot
    // overflow before this check.
    if (exponent != static_cast<int>(exponent)) Unreadable(text);
    return BigAmount::FromDigits(isNegative ? -digits : digits, static_cast<int>(exponent));
}

// Goes through the shortest text that reads back as the same value, so 0.1 becomes exactly 1e-1
// and not its long binary expansion. Float has its own instance because widening 0.1f to double
// first would bring in extra digits. Truncated then writes out positive exponents: 5000.0 arrives
// as 5e3 and leaves as 5000 with exponent 0.
template <std::floating_point T>
BigAmount FromFloating(T value) {
    if (!std::isfinite(value)) throw AmountError(fmt::format("{} is not an amount", value));
    std::array<char, 32> text;
    const auto written = std::to_chars(text.begin(), text.end(), value, std::chars_format::scientific);
    const BigAmount shortest = BigAmount::Parse({text.data(), written.ptr});
    return shortest.Exponent() > 0 ? shortest.Truncated() : shortest;
}

// After T the units count like spreadsheet columns: aa, ab ... zz, aaa.
std::string UnitName(int thousands) {
    const int shortUnits = static_cast<int>(kShortUnits.size());
    if (thousands < shortUnits) return std::string(kShortUnits[thousands]);
    std::string name;
    // Adding 27 skips the 26 one-letter columns. 5 thousands give column 27, "aa", and 6 give
    // column 28, "ab". Columns count from 1, hence the column - 1 in both the letter and the
    // carry.
    for (int column = thousands - shortUnits + kLetters + 1; column > 0; column = (column - 1) / kLetters) {
        name.insert(name.begin(), static_cast<char>('a' + (column - 1) % kLetters));
    }
    return name;
}

// The text of an amount on either side of its decimal point.
struct PointedText {
    std::string sign;
    std::string whole;
    std::string fraction;

    std::string Joined() const { return sign + whole + (fraction.empty() ? "" : ".") + fraction; }
};

PointedText SplitAtPoint(const BigAmount& amount) {
    if (amount.IsZero()) return {.whole = "0"};
    const bool isNegative = amount < 0;
    std::string digits = (isNegative ? -amount : amount).DigitsText();
    digits.append(std::max(amount.Exponent(), 0), '0');
    const size_t decimals = std::max(-amount.Exponent(), 0);
    // Pads so that at least one digit stands before the point: 5 with exponent -3 becomes "0005"
    // and splits into "0" and "005".
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    const size_t point = digits.size() - decimals;
    return {isNegative ? "-" : "", digits.substr(0, point), digits.substr(point)};
}

}  // namespace

BigAmount::BigAmount(double value) : BigAmount(FromFloating(value)) {}

BigAmount::BigAmount(float value) : BigAmount(FromFloating(value)) {}

BigAmount BigAmount::FromDigits(std::string_view digits, int exponent) {
    return ReadDecimal(digits, exponent);
}

BigAmount BigAmount::Parse(std::string_view text) {
    const size_t mark = text.find_first_of("eE");
    if (mark == std::string_view::npos) return ReadDecimal(text, 0);
    std::string_view power = text.substr(mark + 1);
    const bool isNegative = TakeSign(power);
    unsigned size = 0;
    const auto [end, error] = std::from_chars(power.data(), power.data() + power.size(), size);
    if (error != std::errc() || end != power.data() + power.size()) Unreadable(text);
    // The size is widened before it is negated, since negating an unsigned number would wrap
    // round.
    return ReadDecimal(text.substr(0, mark), isNegative ? -static_cast<long long>(size) : size);
}

double BigAmount::ToDouble() const {
    const std::string text = ToString();
    double value = 0;
    // from_chars leaves the value alone when it is out of range, and the lines below choose the
    // result: 1e-400 gives 0, and 1e400 gives the largest double.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc()) return value;
    if (Magnitude() <= 0) return 0;
    return _digits < 0 ? std::numeric_limits<double>::lowest() : std::numeric_limits<double>::max();
}

std::string BigAmount::DigitsText() const {
    return fmt::format("{}", _digits);
}

std::string BigAmount::ToString() const {
    return _exponent == 0 ? DigitsText() : fmt::format("{}e{}", _digits, _exponent);
}

// Cuts and does not round: 1234567 with six digits has magnitude 6, so two thousands, and shows as
// "1.23456M". Short fractions are filled with zeros, the whole part is kept even when it is longer
// than asked, and amounts under 1 get no unit.
std::string BigAmount::ToUnitText(int shownDigits) const {
    const int thousands = std::max(Magnitude(), 0) / kGroup;
    PointedText text = SplitAtPoint(WithExponent(_exponent - thousands * kGroup));
    text.fraction.resize(std::max(shownDigits - static_cast<int>(text.whole.size()), 0), '0');
    return text.Joined() + UnitName(thousands);
}

std::string BigAmount::ToGroupedText() const {
    PointedText text = SplitAtPoint(*this);
    // Works from the right, so a comma already inserted does not move the places still to come.
    for (int at = static_cast<int>(text.whole.size()) - kGroup; at > 0; at -= kGroup) {
        text.whole.insert(at, 1, ',');
    }
    // For a fraction of zeros alone the search gives npos, and npos + 1 is 0, so the whole
    // fraction goes and the point with it.
    text.fraction.erase(text.fraction.find_last_not_of('0') + 1);
    return text.Joined();
}

std::ostream& operator<<(std::ostream& out, const BigAmount& amount) {
    return out << amount.ToString();
}

}  // namespace tavern
