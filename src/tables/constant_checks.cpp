/*
 * Checks that the constants in BaseData exist and are not below the least value that each may
 * have. CheckConstants is the entry: it takes the lists of single names, the numbered series, two
 * constants with a floor of their own and then the daily prizes. The lookups of single constants
 * go through RequireAtLeast, which also returns the value so that one constant can bound another.
 * A fault is recorded and the checks go on. The source of BaseData must be set in the DataFaults
 * beforehand, since its InTable looks the table up with at().
 */
#include <array>

#include "tables/economy_tables.h"
#include "tables/table_checks.h"

namespace tavern {
namespace {

// Divisors, growth factors and counts that make no sense at 0.
constexpr std::array kPositive = {"OfflineStageTime",  "RebirthPointSt",
                                  "RebirthPossbleSt",  "GuardianIncrease",
                                  "BuildLvMulty",      "GuardianLvMulty",
                                  "MaxUpgrade",        "Grade",
                                  "AchieveHurdles",    "CardMaxLv",
                                  "CardMaxExp",        "GatchaAd",
                                  "GatchaNormal",      "GatchaBig",
                                  "StageTime",         "HurdleStageTime",
                                  "MinEnemy",          "BossHp",
                                  "SubBossHp",         "EnemyHp",
                                  "EnemyATK",          "EnemyHpIncrease",
                                  "BossBonus",         "SubBossBonus",
                                  "AdBoosterTime",     "Daily_SilverAxe_Goal",
                                  "Daily_GoldAxe_Goal"};

// Zero passes for these; only a value below it is a fault.
constexpr std::array kNotNegative = {"AdRewardTime",
                                     "RebirthIncrease",
                                     "Bonus_Rebirth",
                                     "Bonus_Welcome",
                                     "CashAdCountMax",
                                     "CashAdTime",
                                     "CashRewardFree",
                                     "SkillResetCountMax",
                                     "DoubleCoolTime",
                                     "DoubleEffectTime",
                                     "AdCoolTime",
                                     "ADP_Cash",
                                     "ADP_GoldTime",
                                     "AchieveReward",
                                     "GatchaNormalCash",
                                     "GatchaBigCash",
                                     "GatchaAdCoolTime",
                                     "GatchaAdMaxCount",
                                     "HurdleTicketMax",
                                     "HurdleReward",
                                     "HurdleFirstReward",
                                     "HurdleAdCount",
                                     "LikeBoss",
                                     "LikeAddEffect",
                                     "Daily_TicketResetCount_Purchase",
                                     "Daily_Buff_Max",
                                     "Daily_Buff_MaxPurchase",
                                     "Daily_SilverAxe_Cash",
                                     "Daily_GoldAxe_Cash",
                                     "Daily_Reward_Perfect",
                                     "Daily_Reward_Good",
                                     "Daily_Reward_Normal",
                                     "Daily_Get_Gold",
                                     "Daily_Get_Silver"};

// Numbered constants, such as "CardExp1" to "CardExp10".
struct Series {
    // The braces are replaced by the number to make the row's name.
    std::string_view pattern;
    int first;
    int last;
    // The lowest value allowed for each constant of the series.
    int least;
};

constexpr std::array<Series, 6> kSeries = {{
    {"Skill{}CoolTime", 1, 4, 1},
    {"Skill{}OpenStage", 1, 4, 0},
    {"Skill{}EffectTime", 2, 4, 1},
    {"CardExp{}", 1, 10, 1},
    {"CardLockB{}", 1, 7, 0},
    {"CardLockG{}", 1, 8, 0},
}};

// Each word fills three names: "Gold" asks for Daily_Gold_Min, Daily_Gold_Max and
// Daily_Percent_Gold.
constexpr std::array kDailyPrizes = {"Gold", "Cash", "Ticket", "SilverAxe", "GoldAxe"};

// A full wave is MaxEnemy give or take this many guests, and a wave of none would never be served.
constexpr int kWaveSizeSpread = 3;
// The daily game's own allowance of tickets is this constant less 2.
constexpr int kTicketsHeldBack = 2;

// The constant's value, or `least` if it is missing.
int RequireAtLeast(DataFaults& faults, std::string_view name, int least) {
    // This call reports a missing row; the lookup after it is needed to reach the value and has to
    // allow for null.
    RequireRow<BaseData>(faults, name);
    const BaseData* row = BaseData::GetEntity(name);
    // Handing back the lowest legal value lets a caller go on with its own checks. A missing
    // Daily_Gold_Min, for instance, counts as 0 when Daily_Gold_Max is checked.
    if (!row) return least;
    Require(faults, *row, row->Value >= least, fmt::format("must be at least {}", least));
    return row->Value;
}

void CheckDailyPrizes(DataFaults& faults) {
    // A wide sum, since five large int values could overflow an int.
    long long chances = 0;
    for (const char* prize : kDailyPrizes) {
        const int smallest = RequireAtLeast(faults, fmt::format("Daily_{}_Min", prize), 0);
        // The smallest amount is the floor for the largest: with a Min of 3 a Max of 3 passes and
        // a Max of 2 is a fault.
        RequireAtLeast(faults, fmt::format("Daily_{}_Max", prize), smallest);
        chances += RequireAtLeast(faults, fmt::format("Daily_Percent_{}", prize), 0);
    }
    // A missing percentage has been counted as 0, so it usually brings this second fault along
    // with its own.
    if (chances != 100)
        faults.InTable<BaseData>(fmt::format("the Daily_Percent rows add up to {}, not 100", chances));
}

}  // namespace

void CheckConstants(DataFaults& faults) {
    RequireUniqueNames<BaseData>(faults);
    for (const char* name : kPositive) RequireAtLeast(faults, name, 1);
    for (const char* name : kNotNegative) RequireAtLeast(faults, name, 0);
    for (const Series& series : kSeries) {
        // Both ends belong to the series, so "Skill{}EffectTime" asks for numbers 2, 3 and 4 and
        // none is needed for skill 1.
        for (int number = series.first; number <= series.last; ++number) {
            // The pattern comes from a table at run time, so fmt::runtime is needed to get past
            // fmt's compile-time check of format strings.
            RequireAtLeast(faults, fmt::format(fmt::runtime(series.pattern), number), series.least);
        }
    }
    // The floor is 3 + 1 = 4, which leaves a wave of 4 - 3 = 1 guest at the smallest.
    RequireAtLeast(faults, "MaxEnemy", kWaveSizeSpread + 1);
    // At the floor of 2 the daily game's own allowance is 2 - 2 = 0 and cannot go negative.
    RequireAtLeast(faults, "Daily_TicketResetCount", kTicketsHeldBack);
    CheckDailyPrizes(faults);
}

}  // namespace tavern
