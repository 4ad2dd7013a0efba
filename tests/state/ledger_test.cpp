/*
 * Covers the bookkeeping of a running game: levels, jade, hotteok, grade and cleared stages, with
 * the limits on each and the saves, triggers and notes a change sets off. Tests launch from a
 * small save, make changes through data() and look at both the new values and what the fake scene
 * was told. Launching may leave notes of its own, so told is cleared where its lines are counted.
 */
#include <climits>

#include "state/state_test.h"
#include "tables/content_tables.h"

namespace tavern {
namespace {

using testing::ElementsAre;
using Ledger = StateTest;

TEST_F(Ledger, SettingALevelRunsItsTriggersAndABurstSavesOnce) {
    Launch();
    scene.told.clear();
    data().Lv(DataType::guardian, "G009", 5);
    // An unknown name is dropped whole: it runs no trigger and leaves no entry behind.
    data().Lv(DataType::build, "E999", 5);
    EXPECT_THAT(scene.told, ElementsAre("trigger 319 5", "trigger 56 7"));
    EXPECT_FALSE(data().buildLv.contains("E999"));

    // The second change comes before the first was written, and both must end up in one save.
    for (const int level : {1, 2}) {
        Play(0.5);
        data().Lv(DataType::shop, "S002", level);
    }
    Play(1.1);
    EXPECT_EQ(Saves(), 0);
    Play(2);
    EXPECT_EQ(Saves(), 1);
}

TEST_F(Ledger, JadeIsNeverOverdrawnAndStopsAtItsLimit) {
    Launch(R"({"nowCash": 9})");
    EXPECT_FALSE(data().GetCash(-10));
    // INT_MIN has no positive counterpart in an int, so a check that negates the price would
    // overflow.
    EXPECT_FALSE(data().GetCash(INT_MIN));
    EXPECT_EQ(scene.Times("no jade"), 2);
    EXPECT_TRUE(data().GetCash(-9));
    EXPECT_EQ(data().nowCash, 0);

    data().GetCash(INT_MAX);
    // Added plainly, this would overflow the int; the sum has to be held at the limit.
    data().GetCash(INT_MAX);
    EXPECT_EQ(data().nowCash, kMaxCash);
}

TEST_F(Ledger, HotteokReportsGainsAndPaymentsAndIsCapped) {
    Launch(R"({"_nowGold": 10})");
    int payments = 0;
    const Tracked owner;
    DataManager::GaugeCheckEvent.Subscribe(owner, [&] { ++payments; });
    // A gain must not raise the event; the drop to 7 does.
    data().SetNowGold(25);
    data().SetNowGold(7);
    EXPECT_EQ(payments, 1);

    data().SetNowGold(BigAmount::FromDigits(1, 2096));
    EXPECT_EQ(data().nowGold(), BigAmount::FromDigits(7, 2095));
    // Only the step from 10 to 25 counts, neither the payment nor the jump to the cap.
    EXPECT_EQ(data().ach_bestGetGold, 15);
}

TEST_F(Ledger, TheGradeCountsOnlyOrdinaryUpgradesThatExist) {
    Pin("Grade", 2);
    Launch(R"({"upgradeOpen": {"U_A0001": true, "U_A0002": true, "U_A0003": true, "U_A0004": true,
                               "U_A0009": true, "U_A0011": true, "U_Gone": true}})");
    EXPECT_EQ(data().temp_upgradeCount, 3);
    // With a step of 2, three upgrades make grade 2, and the next grade comes at four.
    EXPECT_EQ(data().grade, 2);
    EXPECT_EQ(data().GetNextGrade(), 4);
}

TEST_F(Ledger, AClearSkipsADayOnlyBelowTheBestStage) {
    struct Case {
        int stage, best, skipChance, newStage, newBest, records;
    };
    Launch();
    // A chance of 1000 is certain, yet at or past the best stage one clear moves one stage. The
    // best follows the stage cleared, not the one arrived at: clearing 51 makes it 51 while the
    // game moves to 52.
    for (const Case& c : std::vector<Case>{{5, 50, 0, 6, 50, 0},
                                           {5, 50, 1000, 7, 50, 0},
                                           {50, 50, 1000, 51, 50, 1},
                                           {51, 50, 1000, 52, 51, 1},
                                           {24'999, 25'000, 1000, 25'000, 25'000, 0}}) {
        scene.told.clear();
        data().stageNum = c.stage;
        data().ach_bestStageNum = c.best;
        data().rebirthDaySkip = c.skipChance;
        data().Clear();
        EXPECT_EQ(data().stageNum, c.newStage);
        EXPECT_EQ(data().ach_bestStageNum, c.newBest);
        EXPECT_EQ(scene.Times("record"), c.records) << c.stage;
    }

    scene.told.clear();
    data().stageNum = GrowPurchaseData::GetEntity(0)->Day;
    data().ach_bestStageNum = data().stageNum - 1;
    data().Clear();
    EXPECT_EQ(scene.Times("growth pass"), 1);
}

}  // namespace
}  // namespace tavern
