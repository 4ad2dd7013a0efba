#pragma once

#include <string>

#include "amount/big_amount.h"

namespace tavern {

// The one way in which amounts and durations become text.
class GoldStringChanger {
public:
    GoldStringChanger() = delete;

    // Whole numbers up to 999,999, then three decimals and a unit.
    static std::string GetGoldString(const BigAmount& amount);
    static std::string GetGoldString(double amount);
    // As GetGoldString, with one decimal.
    static std::string GetDamageString(const BigAmount& amount);

    // At most two units in words, as in "1h 5m".
    static std::string GetTimeString(int time);
    static std::string GetTimeStringUnderBar(int time);
    // As on a clock: "05:09" or "1:05:09".
    static std::string GetTimeStringColon(int time);
};

}  // namespace tavern
