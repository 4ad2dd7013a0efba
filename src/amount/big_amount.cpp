/*
 * Does decimal floating-point arithmetic on amounts held as a signed whole number of at most
 * kPrecision digits and a power of ten. The operators work in 128 bits with spare digits and hand
 * their results to Rounded, which brings them back to kPrecision digits and checks the exponent.
 * That digit limit is what keeps the intermediate results from overflowing. One value can have
 * several forms, such as 5e3 and 5000, so comparisons go by magnitude before digits.
 */
#include "amount/big_amount.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tavern {
namespace {

using Unsigned = unsigned __int128;

constexpr int kPrecision = BigAmount::kPrecision;
// The most decimal digits that 128 bits always hold.
constexpr int kWidest = 38;
// Sums are worked out with guard digits, and one digit is left free for the carry.
constexpr int kSumDigits = kWidest - 1;
// Two exponents at this limit add up to 2'000'000'000, which still fits in an int.
constexpr long long kLargestExponent = 1'000'000'000;

constexpr auto kTens = [] {
    std::array<Unsigned, kWidest + 1> tens{1};
    for (size_t i = 1; i < tens.size(); ++i) tens[i] = tens[i - 1] * 10;
    return tens;
}();

Unsigned SizeOf(BigAmount::Integer digits) {
    // Converts before negating, so even the most negative integer has a size.
    return digits < 0 ? -static_cast<Unsigned>(digits) : static_cast<Unsigned>(digits);
}

// Estimates from the bit length, then corrects by one. Both 999 and 1000 have 10 bits, which gives
// 3; only 1000 reaches 10^3 and so counts 4. Zero has no digits.
int CountDigits(Unsigned size) {
    const auto high = static_cast<std::uint64_t>(size >> 64);
    const int bits =
        high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(size));
    const int atLeast = bits * 1233 >> 12;  // 1233 / 4096 is just under log10(2).
    return atLeast + (size >= kTens[atLeast] ? 1 : 0);
}

// Multiplies by 10^places; negative places drop digits.
BigAmount::Integer Shifted(BigAmount::Integer digits, long long places) {
    if (places >= 0) return digits * static_cast<BigAmount::Integer>(kTens[places]);
    return places < -kWidest ? 0 : digits / static_cast<BigAmount::Integer>(kTens[-places]);
}

int CheckedExponent(long long exponent) {
    if (std::abs(exponent) > kLargestExponent) throw AmountError("An amount's exponent is out of range");
    return static_cast<int>(exponent);
}

}  // namespace

// Rounds halves away from zero, as the sign is kept apart. If the precision were three, 9996 would
// become 1000, a digit too many, and so 100 with the exponent raised twice. Short numbers take up
// a positive exponent as zeros while they have room: 5e3 becomes 5000.
BigAmount BigAmount::Rounded(bool isNegative, Unsigned size, long long exponent) {
    if (size == 0) return {};
    const int excess = CountDigits(size) - kPrecision;
    if (excess > 0) {
        size = (size + kTens[excess] / 2) / kTens[excess];
        exponent += excess;
        if (size == kTens[kPrecision]) {
            size = kTens[kPrecision - 1];
            ++exponent;
        }
    } else if (exponent > 0) {
        const long long padding = std::min<long long>(-excess, exponent);
        size *= kTens[padding];
        exponent -= padding;
    }
    const auto digits = static_cast<Integer>(size);
    return {isNegative ? -digits : digits, CheckedExponent(exponent)};
}

// Digits beyond the precision are cut, not rounded.
BigAmount BigAmount::FromDigits(Integer digits, int exponent) {
    const int excess = std::max(CountDigits(SizeOf(digits)) - kPrecision, 0);
    return {Shifted(digits, -excess), CheckedExponent(static_cast<long long>(exponent) + excess)};
}

// The power of ten of the leading digit: 3 for 1250 and -2 for 0.05. Zero answers 0, just as 7
// does, so callers must tell it apart where that matters.
int BigAmount::Magnitude() const {
    return IsZero() ? 0 : _exponent + CountDigits(SizeOf(_digits)) - 1;
}

BigAmount BigAmount::Cut(int significantDigits) const {
    if (IsZero()) return {};
    // Short amounts are filled up instead: 5 cut to six digits is 500000 with exponent -5, the
    // same value.
    const int places = std::clamp(significantDigits, 1, kPrecision) - CountDigits(SizeOf(_digits));
    return {Shifted(_digits, places), _exponent - places};
}

BigAmount BigAmount::Truncated() const {
    if (_exponent < 0) return {Shifted(_digits, _exponent), 0};
    return Rounded(_digits < 0, SizeOf(_digits), _exponent);
}

BigAmount operator+(const BigAmount& a, const BigAmount& b) {
    // Zero must leave early: its magnitude of 0 would set the lowest kept place at -36 and wipe
    // out an amount such as 1e-50.
    if (a.IsZero()) return b;
    if (b.IsZero()) return a;
    // Both amounts are brought to one exponent that leaves the larger at most 37 digits, so their
    // sum fits in 38. Whatever the smaller has below that place is dropped.
    const int lowestKept = std::max(a.Magnitude(), b.Magnitude()) - (kSumDigits - 1);
    const long long exponent = std::max(std::min(a._exponent, b._exponent), lowestKept);
    const auto sum = Shifted(a._digits, a._exponent - exponent) + Shifted(b._digits, b._exponent - exponent);
    return BigAmount::Rounded(sum < 0, SizeOf(sum), exponent);
}

BigAmount operator*(const BigAmount& a, const BigAmount& b) {
    // Long multiplication in two halves each, which gives the product as high x 10^kPrecision + low.
    constexpr Unsigned kHalf = kTens[kPrecision / 2];
    const Unsigned x = SizeOf(a._digits);
    const Unsigned y = SizeOf(b._digits);
    const Unsigned xHigh = x / kHalf;
    const Unsigned yHigh = y / kHalf;
    const Unsigned xLow = x - xHigh * kHalf;
    const Unsigned yLow = y - yHigh * kHalf;
    // If the precision were four, 1234 x 5678 would split at 100: middle is 12 * 78 + 34 * 56 =
    // 2840, high is 672 + 28 = 700 and low is 2652 + 4000 = 6652, for 7006652. kPrecision has to
    // be even, so that two halves make up 10^kPrecision.
    const Unsigned middle = xHigh * yLow + xLow * yHigh;
    const Unsigned middleHigh = middle / kHalf;
    Unsigned high = xHigh * yHigh + middleHigh;
    Unsigned low = xLow * yLow + (middle - middleHigh * kHalf) * kHalf;
    // Both parts of low are under 10^kPrecision, so one carry is enough.
    if (low >= kTens[kPrecision]) {
        low -= kTens[kPrecision];
        ++high;
    }
    const int dropped = std::max(CountDigits(high) - 1, 0);  // One digit stays for rounding.
    return BigAmount::Rounded((a._digits < 0) != (b._digits < 0),
                              high * kTens[kPrecision - dropped] + low / kTens[dropped],
                              static_cast<long long>(a._exponent) + b._exponent + dropped);
}

BigAmount operator/(const BigAmount& a, const BigAmount& b) {
    if (b.IsZero()) throw AmountError("An amount was divided by zero");
    // Long division, bringing down as many zeros at a time as the remainder has room for.
    constexpr int kStep = kWidest - kPrecision;
    const Unsigned divisor = SizeOf(b._digits);
    Unsigned quotient = SizeOf(a._digits) / divisor;
    Unsigned rest = SizeOf(a._digits) % divisor;
    long long exponent = static_cast<long long>(a._exponent) - b._exponent;
    // The remainder is smaller than the divisor, so it has room for kStep more zeros. The loop
    // ends when the division is exact or the quotient has a digit to spare for rounding.
    while (rest != 0 && quotient < kTens[kPrecision]) {
        rest *= kTens[kStep];
        quotient = quotient * kTens[kStep] + rest / divisor;
        rest %= divisor;
        exponent -= kStep;
    }
    // An exact quotient loses the zeros that the steps brought in: 10 / 4 ends as 25 with exponent
    // -1. Stopping at exponent 0 keeps whole numbers written out.
    for (; rest == 0 && exponent < 0 && quotient != 0 && quotient % 10 == 0; ++exponent) quotient /= 10;
    return BigAmount::Rounded((a._digits < 0) != (b._digits < 0), quotient, exponent);
}

std::weak_ordering operator<=>(const BigAmount& a, const BigAmount& b) {
    // With a zero or with opposite signs, the digits alone decide, whatever the exponents.
    if (a.IsZero() || b.IsZero() || (a._digits < 0) != (b._digits < 0)) return a._digits <=> b._digits;
    if (const auto order = a.Magnitude() <=> b.Magnitude(); std::is_neq(order)) {
        return a._digits < 0 ? b.Magnitude() <=> a.Magnitude() : order;
    }
    const int exponent = std::min(a._exponent, b._exponent);
    // Equal magnitudes mean that the shift only fills the shorter number up to the length of the
    // other, so it cannot overflow.
    return Shifted(a._digits, a._exponent - exponent) <=> Shifted(b._digits, b._exponent - exponent);
}

BigAmount BigAmount::Pow(int power) const {
    BigAmount result = 1;
    BigAmount square = *this;
    // Squares once per bit of the power: 13 multiplies the 1st, 4th and 8th powers. The widening
    // lets the lowest int be negated, and the last square is skipped because it could exceed the
    // exponent limit for nothing.
    for (long long rest = std::abs(static_cast<long long>(power)); rest > 0; rest /= 2) {
        if (rest % 2 == 1) result *= square;
        if (rest > 1) square *= square;
    }
    return power < 0 ? 1 / result : result;
}

long double BigAmount::PreciseLog10() const {
    if (_digits <= 0) throw AmountError("Only a positive amount has a logarithm");
    // Dividing by the leading power of ten leaves a number from 1 up to 10, so 1000 gives log10(1)
    // + 3, exactly 3.
    const auto leading = static_cast<long double>(kTens[Magnitude() - _exponent]);
    return std::log10(static_cast<long double>(_digits) / leading) + Magnitude();
}

double BigAmount::Log10() const {
    return static_cast<double>(PreciseLog10());
}

// The extra bits make the logarithm of an exact power come out whole, which callers round down.
double BigAmount::Log(const BigAmount& base) const {
    const long double divisor = base.PreciseLog10();
    if (divisor == 0) throw AmountError("There is no logarithm to the base 1");
    return static_cast<double>(PreciseLog10() / divisor);
}

int BigAmount::ToInt() const {
    using Limits = std::numeric_limits<int>;
    // Clamping first keeps the digits within an int, and Truncated brings the exponent to 0, so
    // the digits alone are the value: 3.9 gives 3.
    return static_cast<int>(std::clamp<BigAmount>(*this, Limits::min(), Limits::max()).Truncated()._digits);
}

}  // namespace tavern
