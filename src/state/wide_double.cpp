/*
 * Carries products too large for a double by keeping digits and a power of ten apart, until
 * ToAmount joins them into a game amount.
 */
#include "state/wide_double.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavern {
namespace {

// Far beyond every cap of the game, and well inside the range of an amount's exponent.
constexpr long long kLargestExponent = 100'000'000;

}  // namespace

WideDouble WideDouble::Pow(double base, long long power) {
    const double plain = std::pow(base, static_cast<double>(power));
    if (std::isfinite(plain)) return plain;
    // Reached only when the plain power is not finite; the logarithm below needs a positive base.
    if (base <= 0) return 0;

    // For 2 to the 2000th the logarithm is about 602.06, giving digits of about 1.15 and an
    // exponent of 602.
    const long double log = std::log10(static_cast<long double>(base)) * power;
    const long double whole = std::floor(log);
    WideDouble result(static_cast<double>(std::pow(10.0L, log - whole)));
    result._exponent = static_cast<long long>(whole);
    return result;
}

void WideDouble::MoveDigitsToExponent() {
    // Infinity divided stays infinity, so without this cap the loop would never end.
    _digits = std::min(_digits, std::numeric_limits<double>::max());
    for (; _digits >= kSpillAt; _exponent += kSpillExponent) _digits /= kSpillAt;
}

BigAmount WideDouble::ToAmount() const {
    const BigAmount digits(_digits);
    if (_exponent == 0) return digits;
    return digits * BigAmount::FromDigits(1, static_cast<int>(std::min(_exponent, kLargestExponent)));
}

}  // namespace tavern
