#pragma once

#include <compare>
#include <concepts>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tavern {

// Thrown where the answer is not a number: infinity, NaN, division by zero, unreadable digits.
class AmountError : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

// A decimal amount, digits x 10^exponent. Results are rounded to kPrecision digits, so an operation
// costs the same at any size, and they have a positive exponent only when all those digits are in use.
class BigAmount {
public:
    using Integer = __int128;
    static constexpr int kPrecision = 34;

    constexpr BigAmount() = default;
    template <std::integral T>
    constexpr BigAmount(T whole) : _digits(whole) {}
    // Floating values convert by their shortest decimal form: 1.15 is 115 x 10^-2.
    BigAmount(double value);
    BigAmount(float value);

    // These keep digits and exponent as given; only digits beyond kPrecision move into the exponent.
    static BigAmount FromDigits(Integer digits, int exponent);
    static BigAmount FromDigits(std::string_view digits, int exponent);
    // Reads "1200", "-0.5" or "1.5e300", of any length.
    static BigAmount Parse(std::string_view text);

    Integer Digits() const { return _digits; }
    std::string DigitsText() const;
    int Exponent() const { return _exponent; }
    // The power of ten of the leading digit; 0 for zero.
    int Magnitude() const;
    bool IsZero() const { return _digits == 0; }

    BigAmount WithDigits(Integer digits) const { return FromDigits(digits, _exponent); }
    BigAmount WithExponent(int exponent) const { return FromDigits(_digits, exponent); }
    // Exactly that many digits: lower ones are dropped without rounding, missing ones are zeros.
    BigAmount Cut(int significantDigits) const;
    // Drops the fraction. The exponent is 0 whenever the whole part fits in kPrecision digits.
    BigAmount Truncated() const;

    BigAmount Pow(int power) const;
    double Log10() const;
    double Log(const BigAmount& base) const;

    // Conversions stop at the target's largest value; ToInt drops the fraction.
    double ToDouble() const;
    int ToInt() const;

    // "12.345M" for five digits: further digits are dropped, and the whole part is always shown.
    std::string ToUnitText(int shownDigits) const;
    // "1,234,567.5"
    std::string ToGroupedText() const;
    // The stored form, such as "115e-2", which Parse reads back.
    std::string ToString() const;

    BigAmount operator-() const { return {-_digits, _exponent}; }
    BigAmount& operator+=(const BigAmount& other) { return *this = *this + other; }
    BigAmount& operator-=(const BigAmount& other) { return *this = *this - other; }
    BigAmount& operator*=(const BigAmount& other) { return *this = *this * other; }
    BigAmount& operator/=(const BigAmount& other) { return *this = *this / other; }

    friend BigAmount operator+(const BigAmount& a, const BigAmount& b);
    friend BigAmount operator-(const BigAmount& a, const BigAmount& b) { return a + -b; }
    friend BigAmount operator*(const BigAmount& a, const BigAmount& b);
    friend BigAmount operator/(const BigAmount& a, const BigAmount& b);
    // Comparison is by value: 10 x 10^0 equals 1 x 10^1.
    friend std::weak_ordering operator<=>(const BigAmount& a, const BigAmount& b);
    friend bool operator==(const BigAmount& a, const BigAmount& b) { return std::is_eq(a <=> b); }
    friend std::ostream& operator<<(std::ostream& out, const BigAmount& amount);

private:
    constexpr BigAmount(Integer digits, int exponent) : _digits(digits), _exponent(exponent) {}

    static BigAmount Rounded(bool isNegative, unsigned __int128 size, long long exponent);
    long double PreciseLog10() const;

    Integer _digits = 0;
    int _exponent = 0;
};

}  // namespace tavern
