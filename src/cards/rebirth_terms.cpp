/*
 * Works out the price and the effect of a rebirth upgrade at a given level, without changing any
 * state. KindOf sorts a row by its name, and that kind picks both the price formula and the way
 * the effect is written. RebirthUpgradeCost multiplies the base price by a surcharge for high
 * levels, while the effect functions return text ready to show.
 */
#include "cards/rebirth_terms.h"

#include <algorithm>

#include "defence/enemy_generator.h"
#include "state/calculator.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"
#include "widgets/words.h"

namespace tavern {
namespace {

enum class Kind { doubling, cut, startGold, enhancement, daySkip, setBack };

// A name not listed here counts as setBack, so a new row of another kind needs its own line.
Kind KindOf(const RebirthData& row) {
    if (row.name == "R000" || row.name == "R001") return Kind::doubling;
    if (row.name == "R004" || row.name == "R005") return Kind::cut;
    if (row.name == "R006") return Kind::startGold;
    if (row.name == "R007") return Kind::enhancement;
    return row.name == "R008" ? Kind::daySkip : Kind::setBack;
}

double BaseCost(const RebirthData& row, int level) {
    const DataManager& data = *DataManager::instance;
    if (IsDoublingRow(row))
        return Calculator::GetRebirthPoint(row.UpgradeBase, level + 1, data.rebirthIncrease);
    // A base of 10 and an increase of 5 make 25 at level 3.
    const int step = row.UpgradeBase + row.UpgradeIncrese * level;
    if (KindOf(row) == Kind::cut) return step;
    // The others cost what a rebirth on a certain day gives, two near misses being rounded off.
    const double cost = data.GetRebirthPoint(step);
    // Exact matches, made before the surcharge is applied.
    return cost == 99 ? 100 : cost == 451 ? 450 : cost;
}

// A quarter more from each of these levels on.
double Surcharge(int level) {
    constexpr int kSteps[] = {1000, 2000, 3000, 3250, 3500, 3750, 4000, 4250, 4500, 4750};
    // Level 2000 has reached two steps: 1 + 0.25 * 2 = 1.5. From 4750 on it is 3.5.
    return 1 + 0.25 * std::ranges::count_if(kSteps, [level](int step) { return level >= step; });
}

}  // namespace

bool IsDoublingRow(const RebirthData& row) {
    return KindOf(row) == Kind::doubling;
}

double RebirthUpgradeCost(const RebirthData& row, int level) {
    return BaseCost(row, level) * Surcharge(level);
}

std::string RebirthEffectNumber(const RebirthData& row, int level) {
    const int gain = row.Value * level;
    switch (KindOf(row)) {
        // With a Value of 10, level 9 gives 190 and level 10 gives 2 * 200 = 400, since the
        // division cuts to a whole number.
        case Kind::doubling:
            return GoldStringChanger::GetGoldString(Calculator::Pow(2, level / kRebirthDoublingLevels) *
                                                    (gain + 100));
        case Kind::cut: return ToText(gain);
        case Kind::enhancement: return ToText(gain + 100);
        case Kind::daySkip: return ToText(gain * 0.1);
        case Kind::startGold:
            // Level 1 gives Value and each further level doubles it. Level 0 is kept apart, as the
            // formula would give half of Value.
            return level == 0 ? "0"
                              : GoldStringChanger::GetGoldString(Calculator::Pow(2, level - 1) * row.Value);
        case Kind::setBack: break;
    }
    // Level 1 passes 0 on, and each further level adds one Value.
    return level == 0 ? "0" : EnemyGenerator::instance->GetCurrentSub(gain - row.Value);
}

std::string RebirthEffectText(const RebirthData& row, int level) {
    const bool isAmount = KindOf(row) == Kind::startGold || KindOf(row) == Kind::setBack;
    return InReadingOrder({RebirthEffectNumber(row, level), isAmount ? "" : "%"});
}

}  // namespace tavern
