#pragma once

#include "amount/big_amount.h"

namespace tavern {

// A product of factors at the speed and precision of a double but without its upper limit, so a formula
// multiplies freely and makes one BigAmount at its end.
class WideDouble {
public:
    WideDouble(double value = 1) : _digits(value) { Spill(); }  // NOLINT(google-explicit-constructor)

    static WideDouble Pow(double base, long long power);

    WideDouble& operator*=(const WideDouble& factor) {
        _digits *= factor._digits;
        _exponent += factor._exponent;
        Spill();
        return *this;
    }
    friend WideDouble operator*(WideDouble left, const WideDouble& right) { return left *= right; }

    BigAmount ToAmount() const;

private:
    // Two numbers below this always multiply to a finite one.
    static constexpr double kSpillAt = 1e150;
    static constexpr int kSpillExponent = 150;

    void Spill() {
        if (_digits >= kSpillAt) MoveDigitsToExponent();
    }
    void MoveDigitsToExponent();

    double _digits;
    long long _exponent = 0;
};

}  // namespace tavern
