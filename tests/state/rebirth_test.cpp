/*
 * Checks what a rebirth is worth, what the tree's upgrades change, and that a new run starts and
 * pays correctly. Tree effects are applied while loading, so values are pinned before Launch. A
 * rebirth goes in two steps: RebirthStart resets the run and notes what is owed, and RebirthEnd
 * pays it, which must happen once even if the game restarts in between.
 */
#include "state/state_test.h"

namespace tavern {
namespace {

using Rebirth = StateTest;

TEST_F(Rebirth, PointsGrowWithTheStage) {
    Pin("RebirthPointSt", 100);
    Pin("RebirthIncrease", 50);
    PinShop("S004", 0, 5);
    Launch(R"({"stageNum": 110, "shopLv": {"S004": 2}})");
    // Stage 100 pays 1 and each later stage 0.5 more than the one before. 101 gives 1 + 1.5, cut
    // to 2; the eleven stages up to 110 give 38.5, cut to 38.
    for (const auto& [stage, points] :
         std::map<int, double>{{1, 0}, {99, 0}, {100, 1}, {101, 2}, {110, 38}}) {
        EXPECT_EQ(data().GetRebirthPoint(stage), points) << stage;
    }
    EXPECT_EQ(data().GetRebirthPoint(true, false), 38);
    // S004 at level 2 adds 10%. The flags choose the plain points, the extra alone or both
    // together, and the extra keeps its fraction.
    EXPECT_DOUBLE_EQ(data().GetRebirthPoint(false, true), 3.8);
    EXPECT_DOUBLE_EQ(data().GetRebirthPoint(false, false), 41.8);
    EXPECT_EQ(data().GetStartStage(), 1);

    EXPECT_FALSE(data().GetRebirth(1));
    EXPECT_EQ(scene.Times("toast " + Text("Noti_NoRebirth")), 1);
}

TEST_F(Rebirth, TheTreeSetsItsFactorsAtLoad) {
    struct Case {
        const char* effect;
        int level;
        BigAmount expected;
        std::function<BigAmount()> factor;
    };
    const auto income = [] { return data().rebirthBuildMulty.ToAmount(); };
    const auto startGold = [] { return data().rebrithGoldBonus; };
    // Each level adds 10%, and every tenth level doubles the whole: level 10 gives (1 + 1) * 2 =
    // 4, and level 25 gives (1 + 2.5) * 4 = 14. StartGold doubles instead, so level 4 gives 10 * 2
    // * 2 * 2 = 80, while level 0 gives nothing.
    for (const Case& c : std::vector<Case>{
             {"EAll", 0, 1, income},
             {"EAll", 9, 1.9, income},
             {"EAll", 10, 4, income},
             {"EAll", 20'000, BigAmount(2).Pow(2000) * 2001, income},
             {"GAll", 25, 14, [] { return data().rebirthGuardianMulty.ToAmount(); }},
             {"StartGold", 0, 0, startGold},
             {"StartGold", 4, 80, startGold},
             {"BeefUp", 3, 1.3, [] { return data().rebirthBeefUpBonus; }},
             {"Day", 3, 30, [] { return data().rebirthDaySkip; }},
             {"EnemyWeek", 3, 0.3, [] { return data().rebirthEnemyWeekMulty; }},
             {"EnemyWeekM", 3, 30, [] { return data().rebirthEnemyWeekSub; }},
             {"CostSale", 3, 0.3, [] { return data().rebirthCostSaleMulty; }},
         }) {
        Pin<RebirthData>(kAllRows, [&](RebirthData& row) {
            // The other rows get a different effect, so that R000 alone decides the factor.
            row.EffectId = row.name == "R000" ? c.effect : "Like";
            row.Value = 10;
        });
        Launch(fmt::format(R"({{"rebirthLv": {{"R000": {}}}}})", c.level));
        EXPECT_THAT(c.factor(), IsAbout(c.expected)) << c.effect << c.level;
    }
}

TEST_F(Rebirth, TwoRowsWithOneEffectAddUpWhicheverWasBoughtLast) {
    Pin<RebirthData>(kAllRows, [](RebirthData& row) { row.EffectId = "EnemyWeekM", row.Value = row.Index; });
    Launch(R"({"rebirthLv": {"R002": 5, "R003": 1}})");
    // R002 gives 2 * 5 and R003 gives 3 * 1.
    EXPECT_EQ(data().rebirthEnemyWeekSub, 13);
    data().Lv(DataType::rebirth, "R002", 6);
    // Renewing one row must keep the other's share: 2 * 6 + 3 = 15, not 12.
    data().SetRebirthEffect("R002", false);
    EXPECT_EQ(data().rebirthEnemyWeekSub, 15);
}

TEST_F(Rebirth, AFamiliarRoadSkipsDaysOnlyBeforeTheBestAtItsChance) {
    constexpr int kClears = 4000;
    Pin<RebirthData>("R008", [](RebirthData& row) { row.Value = 5; });
    // Even if every clear skipped, 4000 of them would end near 8000, below the best stage, so each
    // one has its chance to skip.
    Launch(R"({"stageNum": 1, "ach_bestStageNum": 10000, "rebirthLv": {"R008": 60}})");
    int skips = 0;
    for (int i = 0; i < kClears; ++i) {
        const int before = data().stageNum;
        data().Clear();
        // A clear moves one stage or two, so this adds 0 or 1.
        skips += data().stageNum - before - 1;
    }
    // 300 in 1000; four standard deviations either way.
    EXPECT_NEAR(skips, 0.3 * kClears, 4 * std::sqrt(kClears * 0.3 * 0.7));

    // From the best stage on nothing is skipped, and 100 clears move exactly 100 stages.
    data().stageNum = data().ach_bestStageNum;
    for (int i = 0; i < 100; ++i) data().Clear();
    EXPECT_EQ(data().stageNum, 10100);
}

TEST_F(Rebirth, StartsTheRunAfreshAndPaysOnceEvenAcrossARestart) {
    // Level 3 makes 30%, so a run that ended at 500 starts again at 150.
    PinShop("S005", 0, 10);
    Pin("Bonus_Rebirth", 50);
    // U_A0003 is the one upgrade that a rebirth takes away.
    Pin<UpgradeData>(kAllRows, [](UpgradeData& row) { row.isEternal = row.name != "U_A0003"; });
    Launch(R"({"stageNum": 500, "_nowGold": 1e9, "nowCash": 70, "shopLv": {"S005": 3}, "skillonTimer3": 40,
               "buildLv": {"E000": 9, "E001": 9}, "upgradeOpen": {"U_A0002": true, "U_A0003": true}})");
    data().upgradeGold.begin()->second = true;
    data().isRebirthUseCash = true;
    scene.queuedJade = 5;
    // Cleared so that a skill found on later was switched on by the rebirth, from the time left on
    // its timer.
    scene.skills = {};
    data().RebirthStart(38);
    // A second press while the first is under way must not start another rebirth, hence the single
    // tab and page below.
    data().RebirthStart(38);
    Play(1);

    EXPECT_EQ(scene.Times("rebirth tab"), 1);
    EXPECT_EQ(scene.Times("page RebirthCount"), 1);
    EXPECT_EQ(data().stageNum, 150);
    EXPECT_EQ(data().beforeDayRecord, 500);
    EXPECT_EQ(data().nowGold(), 0);
    EXPECT_EQ(data().buildallLv, 1);
    EXPECT_FALSE(data().upgradeGold.begin()->second);
    EXPECT_TRUE(data().IsUpgradeOpen("U_A0002"));
    EXPECT_FALSE(data().IsUpgradeOpen("U_A0003"));
    // Lasting upgrades are kept if owned, not handed out: this one was never opened.
    EXPECT_FALSE(data().IsUpgradeOpen("U_A0004"));
    EXPECT_TRUE(scene.skills[2]);
    // The queued 5 is credited to the 70, and the price of 50 is not taken yet.
    EXPECT_EQ(data().nowCash, 75);

    data().RebirthEnd();
    // This drops the payment made in memory and goes back to the saved state, in which it is still
    // owed.
    Launch();  // The app died before its next save.
    data().RebirthEnd();
    // Nothing is owed any more, so the points stay at 38 and the jade at 75 - 50 = 25.
    data().RebirthEnd();
    EXPECT_EQ(data().nowRebirthPoint, 38);
    EXPECT_EQ(data().ach_rebirthCount, 1);
    EXPECT_EQ(data().nowCash, 25);
}

}  // namespace
}  // namespace tavern
