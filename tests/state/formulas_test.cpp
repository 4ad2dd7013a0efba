/*
 * Recomputes income, attack, prices and challenge values by hand and compares them with the game's
 * results. The fixture pins base values and shop figures so that each expected product can be read
 * off as small factors. Tests set levels first, then the functions that turn them into factors,
 * and last the calculation that combines these, since the stored results do not follow a changed
 * level by themselves. Approximate comparison is used where powers or fractions are involved.
 */
#include "state/calculator.h"
#include "state/state_test.h"

namespace tavern {
namespace {

class Formulas : public StateTest {
protected:
    Formulas() {
        // These are percentages: 200 doubles at a milestone, and GuardianIncrease 110 means 1.1
        // times per level.
        Pin("BuildLvMulty", 200);
        Pin("GuardianLvMulty", 200);
        Pin("GuardianIncrease", 110);
        Pin<BuildData>(kAllRows, [](BuildData& row) { row.Product = 10; });
        Pin<GuardianData>(kAllRows, [](GuardianData& row) { row.Atk = 4, row.AtkSpeed = 2; });
        Pin<BeefUpData>(kAllRows, [](BeefUpData& row) { row.Value = 25; });
        // The first figure is the percentage at level 0 and the second what each level adds, so
        // S010 at level 4 gives 300 + 4 * 25 = 400%, a factor of 4.
        PinShop("S002", 200, 10);
        PinShop("S003", 300, 10);
        PinShop("S009", 500, 50);
        PinShop("S010", 300, 25);
        PinShop("S011", 400, 25);
        Launch();
    }
};

TEST_F(Formulas, MilestonesDoubleIncomeAndAttack) {
    // Milestones are at 5, 15, 30 and 50, then every 20 levels. Level 70 has passed five, which
    // makes 32. E000 has none and grows with its level alone.
    for (const auto& [level, factor] : std::map<int, int>{
             {0, 1}, {4, 1}, {5, 2}, {14, 2}, {15, 4}, {29, 4}, {30, 8}, {49, 8}, {50, 16}, {70, 32}}) {
        data().buildLv["E000"] = data().buildLv["E001"] = level;
        EXPECT_EQ(data().BuildCalc("E001"), 10 * level * factor) << level;
        EXPECT_EQ(data().BuildCalc("E000"), 10 * level) << level;
    }
    for (const auto& [level, factor] :
         std::map<int, int>{{0, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 4}, {35, 8}}) {
        data().guardianLv["G002"] = level;
        // The growth starts from level 1, so level 0 comes out as 4 / 1.1.
        EXPECT_THAT(data().GuardianCalc("G002"), IsAbout(4 * factor * std::pow(1.1, level - 1))) << level;
    }
    EXPECT_EQ(data().BuildCalc("E999"), 0);
}

TEST_F(Formulas, EveryFactorReachesTheIncomeAndThePopupListsThemAll) {
    DataManager& d = data();
    d.buildLv["E001"] = 5;
    d.guardianLv["G002"] = 7;
    d.BuildMultyCalc("E001", 3);
    d.SetAllBuildMulty(5);
    d.SetBuildGuardianMulty("G002", 0.1);
    // "Life" must leave the income alone; its 9 has no place in the product below.
    d.SetBuildGuardianMulty("Life", 9);
    d.SetBuildAchieveMulty(0.2);
    d.ach_complateAchCount = 5;
    d.upgradeGold.begin()->second = true;
    d.rebirthBeefUpBonus = 2;
    d.SetBuildUpgradeMulty();
    d.adGoldTimer = 1;
    d.shopLv["S002"] = 10;
    d.SetAdGoldBonus();
    d.shopLv["S010"] = 4;
    d.SetSkillBuildMulty(true);
    d.SetSkillProductMulty(true);
    d.rebirthBuildMulty = 7;
    d.cardGetBonusB = 11;
    d.cardEquipBonusB = 13;
    d.SetTouchPercent(2);
    // Comes last, because it reads the factors that the calls above have stored.
    d.RenewIncomes();

    // In order: the overall 5; achievements 1 + 0.2 * 5; one beef-up of 25% made twice as strong;
    // S002 at level 10, 300% doubled by its milestone; then rebirth and the two card bonuses. None
    // is 1, so a factor left out changes the result.
    const double shared = 5 * 2 * 1.5 * 6 * 7 * 11 * 13;
    // Level 5 gives 10 * 5 * 2, then come the building's own 3, its partner at level 7 with 1 +
    // 0.1 * 7, and the skill's 4.
    const double income = 10 * 5 * 2 * 3 * 1.7 * 4 * shared;
    EXPECT_THAT(d.incGold, IsAbout(income));
    // The tap adds 2% of the income to its own product before S009 multiplies both by 5.
    EXPECT_THAT(d.buildInc["E000"], IsAbout((10 * shared + income * 0.02) * 5));

    BigAmount listed = 1;
    for (const auto& [label, factor] : d.GetBuildData("E001")) listed *= factor;
    EXPECT_THAT(listed, IsAbout(income));
    EXPECT_THAT(d.GetBuildData("E000")["InfoP_B_Cps"], IsAbout(income * 0.02));
}

TEST_F(Formulas, NoAchievementsAndNoPartnerCountAsOne) {
    data().buildLv["E001"] = 1;
    data().SetBuildAchieveMulty(0.2);
    data().SetBuildGuardianMulty("G002", 0.5);
    // Both counts are 0 here but act as 1, giving 1 + 0.2 and 1 + 0.5.
    EXPECT_THAT(data().BuildCalc("E001"), IsAbout(10 * 1.2 * 1.5));
}

TEST_F(Formulas, EveryFactorReachesTheAttack) {
    DataManager& d = data();
    d.guardianLv["G007"] = 1;
    d.GuardianMultyCalc("G001", 3);
    d.SetAllGuardianMulty(5);
    d.upgradeBuild.begin()->second = true;
    d.SetGuardianUpgradeMulty();
    d.adAtkTimer = 1;
    d.SetAdAtkBonus();
    d.SetSkillGuardianMulty(true);
    d.rebirthGuardianMulty = 7;
    d.cardGetBonusG = 11;
    d.cardEquipBonusG = 13;
    d.GuardianAllCalc();

    // The attack 4 is followed by the overall 5, one 25% beef-up, the ad's 3, the skill's 4, and
    // the rebirth and card bonuses. The 3 that belongs to G001 is left out, since G007 does not
    // share it.
    const double plain = 4 * 5 * 1.25 * 3 * 4 * 7 * 11 * 13;
    // "Life" and the staff not yet hired add nothing, and G007 half.
    EXPECT_THAT(d.GetGuardianAllAtk(), IsAbout(plain * 3.5));
    BigAmount listed = 1;
    for (const auto& [label, factor] : d.GetGuardianData("G001")) listed *= factor;
    EXPECT_THAT(listed, IsAbout(plain * 3));

    d.SetGuardianSpeedMultyCalc("G009", 0.1f);
    d.SetGuardianSpeedMultyCalc("G009", 0.1f);
    // Each call takes a tenth off what is left, so two give 0.9 * 0.9 and not 0.8.
    EXPECT_FLOAT_EQ(d.GuardianSpeedCalc("G009"), 2 * 0.81f);
}

TEST_F(Formulas, APartnerTheTapsShareAndTheBoostersKeepToTheirFigures) {
    DataManager& d = data();
    d.buildLv["E001"] = 1;
    d.SetBuildGuardianMulty("G002", 0.5);
    // The partner adds half per level, counting at least one level: 10 * 1.5 = 15 at levels 0 and
    // 1, and 10 * (1 + 0.5 * 7) = 45 at level 7.
    for (const auto& [partnerLevel, income] : std::map<int, double>{{0, 15}, {1, 15}, {7, 45}}) {
        d.guardianLv["G002"] = partnerLevel;
        EXPECT_THAT(d.BuildCalc("E001"), IsAbout(income)) << partnerLevel;
    }

    // The stand at level 0 still takes its share, and BuildIncSum passes it on by itself.
    d.buildLv["E000"] = 0;
    d.SetTouchPercent(10);
    d.BuildIncSum();
    // The stand's own product is 0, so this is just 10% of 45.
    EXPECT_THAT(d.buildInc["E000"], IsAbout(4.5));
    d.shopLv["S009"] = 2;
    d.SetSkillProductMulty(true);
    d.BuildCalc("E000");
    EXPECT_THAT(d.buildInc["E000"], IsAbout(4.5 * 6));

    for (const auto& [level, factor] : std::map<int, int>{{0, 1}, {9, 1}, {10, 2}, {19, 2}, {25, 4}}) {
        EXPECT_EQ(DataManager::BoosterLvCalc(level), factor) << level;
    }
    d.shopLv["S003"] = 20;
    d.adAtkTimer = 0;
    d.SetAdAtkBonus();
    // Without time on the clock the bonus in use is 1, while GetAdAtkBonus still tells what an ad
    // would bring: 5, doubled at levels 10 and 20.
    EXPECT_EQ(d.adBonusAtk, 1);
    EXPECT_FLOAT_EQ(d.GetAdAtkBonus(), (3 + 0.1f * 20) * 4);
    EXPECT_EQ(d.GetSkillTime(4), 0);

    // "Life" and a member at level 0 add nothing; the twins add half.
    d.guardianLv["G002"] = 0;
    d.guardianLv["G007"] = 1;
    d.GuardianAllCalc();
    EXPECT_THAT(d.guardianAtk["G002"], IsAbout(4 / 1.1));
    EXPECT_THAT(d.GetGuardianAllAtk(), IsAbout(1.5 * 4));
}

TEST_F(Formulas, AmountsPastTheRangeOfADoubleAreRight) {
    // A double ends near 1.8e308, and this power is about 1e728.
    EXPECT_THAT(Calculator::Pow(1.15, 12'000), IsAbout(BigAmount(1.15).Pow(12'000)));
    EXPECT_THAT(Calculator::Pow(3, 4000), IsAbout(BigAmount(3).Pow(4000)));

    data().guardianLv["G001"] = 15'000;
    EXPECT_THAT(data().GuardianCalc("G001"),
                IsAbout(BigAmount(2).Pow(1500) * BigAmount(1.1).Pow(14'999) * 4));
    data().buildLv["E001"] = 15'000;
    data().SetAllBuildMulty(1e200);
    // 15,000 is past the four milestones up to 50 and 747 steps of 20, hence 751 doublings.
    EXPECT_THAT(data().BuildCalc("E001"), IsAbout(BigAmount(2).Pow(751) * BigAmount(1e200) * 150'000));

    data().buildLv["E001"] = 200'000;
    data().RenewIncomes();
    // The doublings alone would give about 1e3010; the amount has to stop at the last finite
    // exponent.
    EXPECT_EQ(data().incGold.Exponent(), kInfiniteExponent - 1);
}

TEST_F(Formulas, PowersAndSeriesKeepToTheirEdges) {
    EXPECT_EQ(Calculator::Pow(2, 0), 1);
    EXPECT_EQ(Calculator::Pow(2, -3), BigAmount(0.125));
    EXPECT_THAT(Calculator::Pow(1.15, 5000), IsAbout(std::pow(1.15, 5000)));
    EXPECT_THAT(Calculator::Pow(1.15, 5001), IsAbout(BigAmount(std::pow(1.15, 5000)) * 1.15));
    // Ten stages pay 1, 1.5, 2 and so on up to 5.5. They add up to 32.5, and the fraction is
    // dropped.
    EXPECT_EQ(Calculator::GetRebirthPoint(1, 10, 0.5), 32);
    EXPECT_EQ(Calculator::GetRebirthPoint(5, 0, 0.5), 0);
    EXPECT_EQ(Calculator::GetRebirthPoint(1, -3, 0.5), 0);
}

TEST_F(Formulas, TheAffordableLevelsAreThoseWhosePriceIsHeld) {
    EXPECT_EQ(Calculator::GetCostSum(100, 1.15, 1), 100);
    EXPECT_THAT(Calculator::GetCostSum(100, 1.15, 2), IsAbout(215));
    EXPECT_THAT(Calculator::GetCostSum(100, 1.10, 2), IsAbout(140));
    EXPECT_EQ(Calculator::GetCostLv(100, 1.15), 1);
    for (const int levels : {1, 2, 3, 10, 57, 100, 4999, 9000}) {
        const BigAmount price = Calculator::GetCostSum(100, 1.15, levels);
        data().SetNowGold(price);
        EXPECT_EQ(Calculator::GetCostLv(100, 1.15), levels);
        // Just under the price one level fewer is within reach. The answer is at least 1 even when
        // that one cannot be paid, so a result of 1 does not prove that there is enough gold.
        data().SetNowGold(price - price * BigAmount(1e-20));
        EXPECT_EQ(Calculator::GetCostLv(100, 1.15), std::max(levels - 1, 1));
    }
}

TEST_F(Formulas, ChallengeValuesFollowTheirUpgrades) {
    Pin("EnemyHpIncrease", 1100);
    Pin<HurdleData>(kAllRows, [](HurdleData& row) { row.ValueBase = 60.9, row.ValueIncrease = 50; });
    data().hurdleLv = {{"H000", 1}, {"H001", 2}, {"H002", 3}, {"H003", 4}};
    Calculator::HurdleCalc(2);
    EXPECT_EQ(data().hEnemyAtkSub, 78);
    EXPECT_EQ(data().hEnemyAtkSubAfter, 104);
    // Just the value asked for is worked out, so the time limit still stands at 0.
    EXPECT_EQ(data().hTimeLimit, 0);

    // One past the index of H003, which works out the remaining values in a single call.
    Calculator::HurdleCalc(4);
    // One level is worth ten steps of 1.1 here and twenty-five for the recovery below. The After
    // fields show the level above the present one.
    EXPECT_THAT(data().hLifeLimit, IsAbout(60.9 * std::pow(1.1, 10)));
    EXPECT_THAT(data().hLifeLimitAfter, IsAbout(60.9 * std::pow(1.1, 20)));
    EXPECT_THAT(data().hLifeRecovery, IsAbout(60.9 * std::pow(1.1, 50)));
    EXPECT_THAT(data().hLifeRecoveryAfter, IsAbout(60.9 * std::pow(1.1, 75)));
    EXPECT_EQ(data().hTimeLimit, 72);
    EXPECT_EQ(data().hTimeLimitAfter, 72.5);
}

}  // namespace
}  // namespace tavern
