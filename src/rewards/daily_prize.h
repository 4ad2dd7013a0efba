#pragma once

#include <vector>

#include "amount/big_amount.h"
#include "engine/render/sprite.h"

// The rules of the Spirit's pond: what a throw brings up and where it goes.
namespace tavern {

struct PondHaul;

// Hotteok, jade, more axes to throw, and points on the two gauges.
enum class RewardType { gold, cash, ticketAxe, silverAxe, goldAxe };

// How well a throw went. The value is its number of prizes.
enum class ThrowGrade { normal = 1, good = 3, perfect = 5 };

struct DailyPrize {
    RewardType rewardType = RewardType::gold;
    BigAmount amount;
};

ThrowGrade RollThrowGrade();
std::vector<DailyPrize> RollDailyPrizes(ThrowGrade grade);
PondHaul HaulOf(const std::vector<DailyPrize>& prizes);
// Axes and gauge points stop at their limits.
void CreditDailyPrize(const DailyPrize& prize);

// What a day brings.
int DailyTicketAllowance();
int DailyBuffAllowance();
// Adds the day's gauge points, and replaces whatever axes and buffs were left with the day's.
void GrantDayBonus();

Sprite DailyPrizeIcon(RewardType type);
const char* DailyPrizeNameKey(RewardType type);

}  // namespace tavern
