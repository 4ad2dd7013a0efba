#pragma once

#include <string>
#include <vector>

#include "amount/big_amount.h"
#include "state/state_types.h"
#include "state/wide_double.h"

// The fields of DataManager that are not saved: every start computes them afresh.

namespace tavern {

// Design constants that the screens share, with percents already turned into factors.
struct DesignConstants {
    int offlinePopTime = 0;  // a longer absence restarts through the title
    int offlineStageTime = 0;
    int rebirthPointSt = 0;  // the last stage that earns no rebirth points
    double rebirthIncrease = 0;
    double guardianIncrease = 1;
    double baseBuildLvMulty = 1;
    double baseGuardianLvMulty = 1;
    int maxUpgradeLV = 0;
    int cardMaxLv = 0;
    int achieveHurdles = 0;
    int adCashCountMax = 0;
    int skillResetCountMax = 0;
    int qxShareCountMax = 3;
    int dailyTicketMax = 0;
    int dailyTicketMaxPurchase = 0;
    int hTicketMax = 0;
    int hClearReward = 0;
    int hFirstClearReward = 0;
};

// The incomes, and the factors of this run that feed them.
struct ProductionFactors {
    BigAmount incGold;               // hotteok per second
    OrderedMap<BigAmount> buildInc;  // per second; per tap for the stand
    OrderedMap<double> buildMulty;
    OrderedMap<WideDouble> buildLvMulty;
    OrderedMap<double> buildGuardianMulty;  // bonus per level of the paired staff member
    double touchPercent = 0;                // the share of the income that each tap adds
    double buildAchieveMulty = 0;           // bonus per completed achievement
    double allBuildMulty = 1;
    double buildUpgradeMulty = 1;
    double skillproductMulty = 1;
    double skillAllBuildMulty = 1;
};

// The attacks, and the factors of this run that feed them.
struct StaffFactors {
    OrderedMap<BigAmount> guardianAtk;
    OrderedMap<float> guardianSpeed;  // seconds between two throws
    OrderedMap<double> guardianMulty;
    OrderedMap<WideDouble> guardianLvMulty;
    OrderedMap<float> guardianSpeedMulty;
    double allGuardianMulty = 1;
    double guardianUpgradeMulty = 1;
    double skillAllGuardianMulty = 1;
};

// What the boosters, the rebirth tree and the cards add.
struct LastingFactors {
    float adBonusGold = 1;
    float adBonusAtk = 1;

    WideDouble rebirthBuildMulty;
    WideDouble rebirthGuardianMulty;
    double rebirthBeefUpBonus = 1;
    double rebirthDaySkip = 0;         // chance in thousandths that a clear advances two stages
    double rebirthEnemyWeekMulty = 0;  // the share taken off the guests' life
    BigAmount rebirthEnemyWeekSub;     // stages taken off the growth of their life
    BigAmount rebrithGoldBonus;        // hotteok given after a rebirth
    double rebirthCostSaleMulty = 0;   // the share taken off facility and staff prices

    double cardGetBonusB = 1;
    double cardGetBonusG = 1;
    double cardEquipBonusB = 1;
    double cardEquipBonusG = 1;
};

// The challenge run's values; each "After" is the value at the next level of its upgrade.
struct ChallengeValues {
    int hCurrentStage = 0;
    int hEnemyCount = 0;
    BigAmount hLifeLimit;
    BigAmount hLifeLimitAfter;
    BigAmount hLifeRecovery;
    BigAmount hLifeRecoveryAfter;
    BigAmount hEnemyAtkSub;
    BigAmount hEnemyAtkSubAfter;
    float hTimeLimit = 0;
    float hTimeLimitAfter = 0;
};

// The last absence, as the welcome-back page shows it.
struct OfflineEarnings {
    int offlineTime = 0;  // seconds away
    int rewardTime = 0;   // seconds paid
    int oldStage = 0;
    BigAmount offlineGold;  // until it is taken; a save counts it as hotteok held
};

// Everything that is not saved.
struct DerivedState : DesignConstants,
                      ProductionFactors,
                      StaffFactors,
                      LastingFactors,
                      ChallengeValues,
                      OfflineEarnings {
    float feverSpeed = 1;
    int buildallLv = 0;
    int guardianallLv = 0;
    int temp_upgradeCount = 0;  // open upgrades that count for the tavern grade
    int grade = 1;
    double IncreaseCount = 1;  // the factor gained at a level milestone, for its popup

    int collectLvB = 1;
    int collectLvG = 1;
    std::vector<std::string> newCardBuild;  // drawn and not yet looked at
    std::vector<std::string> newCardGuardian;
    bool isGatchaRewardNoti = false;
    bool isGatchaUpgradeBuildNoti = false;
    bool isGatchaUpgradeGuardianNoti = false;
};

}  // namespace tavern
