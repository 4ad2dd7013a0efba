#pragma once

#include "amount/big_amount.h"

namespace tavern {

// What a factor adds, in percent. Amount texts cut their decimals off, and a factor that was reckoned in
// doubles may lie a hair under its true value, so a hair is added: 1.15 must not read 14%.
inline BigAmount BonusPercent(const BigAmount& factor) {
    constexpr double kHair = 1e-7;
    return (factor - 1) * 100 + kHair;
}

}  // namespace tavern
