/*
 * Computes geometric price sums, how many levels the gold held can pay for, the arithmetic series
 * behind rebirth points, and the four challenge values. The price and rebirth functions only
 * return results, while HurdleCalc writes its values into DataManager. Gold and upgrade levels are
 * read through DataManager::instance, which must therefore exist before GetCostLv or HurdleCalc is
 * called.
 */
#include "state/calculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "state/data_manager.h"
#include "state/wide_double.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

// The price sums are those of a growth of 1.15, whatever the caller passes.
const BigAmount& GrowthStep() {
    static const BigAmount kStep = BigAmount::FromDigits(15, -2);
    return kStep;
}

// A challenge upgrade as it stands; a row that the table lacks is worth nothing.
struct ChallengeUpgrade {
    explicit ChallengeUpgrade(const char* name) : level(DataManager::instance->Lv(DataType::huddle, name)) {
        if (const HurdleData* row = HurdleData::GetEntity(name)) {
            base = row->ValueBase;
            increase = row->ValueIncrease;
        }
    }

    BigAmount Grown(int stagesPerLevel, int levelsAhead) const {
        // EnemyHpIncrease is in thousandths, so 1100 would give 1.1, and level 2 at 10 stages a
        // level raises that to the 20th power.
        const double growth = BaseData::Get("EnemyHpIncrease") / 1000.0;
        return (WideDouble::Pow(growth, stagesPerLevel * (level + levelsAhead)) * base).ToAmount();
    }

    float Seconds(int levelsAhead) const {
        // Only the base is truncated: base 30.7, increase 50 and level 3 give 30 + 1.5 + 10 =
        // 41.5.
        return static_cast<float>(std::trunc(base) + increase / 100.0 * (level + levelsAhead)) +
               Calculator::kExtraChallengeSeconds;
    }

    int level;
    double base = 0;
    int increase = 0;
};

}  // namespace

BigAmount Calculator::Pow(double grade, int nextLv) {
    return WideDouble::Pow(grade, nextLv).ToAmount();
}

BigAmount Calculator::GetCostSum(const BigAmount& first, double grade, int nextLv) {
    // Two levels at 1.15 give (1.3225 - 1) / 0.15 = 2.15 times the first price, which is 1 + 1.15.
    return first * ((Pow(grade, nextLv) - 1) / GrowthStep());
}

int Calculator::GetCostLv(const BigAmount& first, double grade) {
    const BigAmount& gold = DataManager::instance->nowGold();
    if (first <= 0 || gold <= 0 || grade <= 1) return 1;

    // One below the int limit, so that levels + 1 cannot overflow.
    constexpr double kMost = std::numeric_limits<int>::max() - 1;
    // Inverts GetCostSum: a first price of 100 and 215 gold give the logarithm of 1.3225 to base
    // 1.15, so 2 levels.
    const double estimate = (gold * GrowthStep() / first + 1).Log(grade);
    const int levels = static_cast<int>(std::clamp(estimate, 1.0, kMost));
    // Right at a price the logarithm can fall on either side; the price itself decides.
    if (GetCostSum(first, grade, levels + 1) <= gold) return levels + 1;
    return levels > 1 && GetCostSum(first, grade, levels) > gold ? levels - 1 : levels;
}

double Calculator::GetRebirthPoint(int startValue, int grade, double sub) {
    if (grade <= 0) return 0;
    const double terms = grade;
    // Start 10, 3 terms and step 2 give ((6 + 8) * 3 + 30) * 0.5 = 36, which is 10 + 12 + 14.
    return std::trunc(((sub * terms + (startValue - sub)) * terms + terms * startValue) * 0.5);
}

void Calculator::HurdleCalc(int index) {
    DataManager& data = *DataManager::instance;
    // A negative index matches no row, so nothing is set.
    const auto isAsked = [index](int row) { return index == row || index > 3; };
    if (isAsked(0)) {
        const ChallengeUpgrade life("H000");
        data.hLifeLimit = life.Grown(kLifeStagesPerLevel, 0);
        data.hLifeLimitAfter = life.Grown(kLifeStagesPerLevel, 1);
    }
    if (isAsked(1)) {
        const ChallengeUpgrade recovery("H001");
        data.hLifeRecovery = recovery.Grown(kRecoveryStagesPerLevel, 0);
        data.hLifeRecoveryAfter = recovery.Grown(kRecoveryStagesPerLevel, 1);
    }
    if (isAsked(2)) {
        const ChallengeUpgrade attackCut("H002");
        data.hEnemyAtkSub = kAttackCutStagesPerLevel * attackCut.level;
        data.hEnemyAtkSubAfter = kAttackCutStagesPerLevel * (attackCut.level + 1);
    }
    if (isAsked(3)) {
        const ChallengeUpgrade time("H003");
        data.hTimeLimit = time.Seconds(0);
        data.hTimeLimitAfter = time.Seconds(1);
    }
}

}  // namespace tavern
