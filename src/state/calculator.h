#pragma once

#include "amount/big_amount.h"

namespace tavern {

// The series behind prices, rebirth points and the challenge values.
class Calculator {
public:
    Calculator() = delete;

    static BigAmount Pow(double grade, int nextLv);

    // The price of `nextLv` levels of which the first costs `first`. Exact for a growth of 1.15, which every
    // row has.
    static BigAmount GetCostSum(const BigAmount& first, double grade, int nextLv);
    // How many levels the hotteok held can buy, but at least 1.
    static int GetCostLv(const BigAmount& first, double grade);

    // The whole part of the sum of `grade` terms: startValue, startValue + sub, startValue + 2 sub...
    static double GetRebirthPoint(int startValue, int grade, double sub);

    // How many stages of the guests' growth one level of each challenge upgrade is worth.
    static constexpr int kLifeStagesPerLevel = 10;
    static constexpr int kRecoveryStagesPerLevel = 25;
    static constexpr int kAttackCutStagesPerLevel = 26;
    static constexpr float kExtraChallengeSeconds = 10;

    // Sets the game state's challenge values for upgrade row 0 to 3, or for all four from index 4 on.
    static void HurdleCalc(int index);
};

}  // namespace tavern
