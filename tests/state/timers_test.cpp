/*
 * Checks what the game's timers do while frames run, while the game is in the background and
 * between two launches. Play moves time by stepping the engine, whereas Away and
 * CloseAndLaunchAfter move only the scene's clock, so a test chooses which of the two a timer
 * sees. The fixture pins the table values from which the expected numbers are reckoned.
 */
#include "state/state_test.h"

namespace tavern {
namespace {

class Timers : public StateTest {
protected:
    // The base class has loaded the shipped tables by now, and the pins must come before Launch so
    // that the state starts on them. E001 at level 1 then brings 50 gold a second.
    Timers() {
        Pin("AdRewardTime", 180);
        Pin("OfflineStageTime", 60);
        Pin("Skill1CoolTime", 600);
        Pin("DoubleCoolTime", 500);
        PinShop("S002", 200, 10);
        PinShop("S007", 7200, 0);
        PinShop("S008", 30, 5);
        Pin<BuildData>("E001", [](BuildData& row) { row.Product = 50; });
        Launch(R"({"buildLv": {"E001": 1}, "upgradeOpen": {"U_A0008": true}, "shopLv": {"S008": 2}})");
    }

    void Away(int seconds) {
        engine.SetFocus(false);
        engine.SetPaused(true);
        // The clock jumps between pause and resume with no frame played; negative seconds turn it
        // back.
        scene.now = scene.now.AddSeconds(seconds);
        engine.SetPaused(false);
        engine.SetFocus(true);
    }

    void CloseAndLaunchAfter(int seconds) {
        // Saving comes before the clock moves, so the file holds the time of leaving. The scene
        // outlives the launch, so its records are cleared to show only what the new one does.
        data().SetSaveData(false);
        scene.now = scene.now.AddSeconds(seconds);
        scene.told.clear();
        scene.skills = {};
        Launch();
    }
};

TEST_F(Timers, TheGoldTickPaysTwentyFiveTimesASecondAtAnyFrameRate) {
    Play(0.02);
    // None of these rates is a multiple of 25, so the part of a tick left after a frame has to be
    // carried on. Twenty seconds make 500 ticks of 2 gold each.
    for (const int frameRate : {45, 60, 144}) {
        const BigAmount before = data().nowGold();
        scene.goldTicks = 0;
        Play(20, frameRate);
        EXPECT_EQ(scene.goldTicks, 500) << frameRate;
        EXPECT_EQ(data().nowGold() - before, 1000) << frameRate;
    }
}

TEST_F(Timers, ABoosterIsAnnouncedByTheMinuteAboveAnHourAndEndsOnTime) {
    int announced = 0;
    const Tracked owner;
    DataManager::hunterStateChangeEvent.Subscribe(owner, [&] { ++announced; });
    data().adGoldTimer = 3700;
    data().SetAdGoldBonus();
    data().RenewIncomes();
    // The timer falls from 3700 to 3600.5 and passes one full minute, 3660. The next five seconds
    // pass 3600 to 3596, which adds five announcements.
    Play(99.5, 10);
    EXPECT_EQ(announced, 1);
    Play(5);
    EXPECT_EQ(announced, 6);

    data().adGoldTimer = 2;
    Play(1);
    EXPECT_EQ(data().incGold, 100);
    Play(1);
    EXPECT_EQ(data().incGold, 50);
}

TEST_F(Timers, ASkillEndsIntoItsWholeCoolDown) {
    data().skillonTimer1 = 1;
    scene.skills[0] = true;
    Play(1.5);
    EXPECT_FALSE(scene.skills[0]);
    // The half second played after the skill's end takes nothing off the cool-down. The 40 below
    // is 30 plus 5 for each of the two levels of S008.
    EXPECT_EQ(data().skilloffTimer1, 590);
    EXPECT_EQ(data().GetSkillTime(0), 40);
}

TEST_F(Timers, EveryOtherPeriodicSaveIsUploaded) {
    scene.status.isAutoSave = true;
    for (const auto& [saves, uploads] : {std::pair{1, 0}, {2, 1}, {3, 1}}) {
        Play(45, 10);
        EXPECT_EQ(Saves(), saves);
        EXPECT_EQ(scene.Times("upload"), uploads);
    }
}

TEST_F(Timers, AShortAbsenceAdvancesAllButTheBoosters) {
    struct Case {
        int away, runLeft, skillCool, doubleCool;
    };
    // With 8 seconds away, 5 use up the run and 3 come off the cool-downs, 590 to 587 and 500 to
    // 497. An absence that exactly equals the run leaves 1 second, and a clock set back changes
    // nothing.
    for (const Case& c : std::vector<Case>{{-50, 5, 0, 0}, {3, 2, 0, 0}, {5, 1, 0, 0}, {8, 0, 587, 497}}) {
        DataManager& d = data();
        // Replaces all the timers at once, so no cool-down is left from the case before.
        static_cast<PlayTimers&>(d) = {
            .adGoldTimer = 6, .adCashTimer = 5, .skillonTimer1 = 5, .doubleBoosterEffectTime = 5};
        scene.skills[0] = true;
        Away(c.away);
        SCOPED_TRACE(c.away);
        EXPECT_EQ(d.skillonTimer1, c.runLeft);
        EXPECT_EQ(d.doubleBoosterEffectTime, c.runLeft);
        EXPECT_EQ(scene.skills[0], c.runLeft > 0);
        EXPECT_EQ(d.skilloffTimer1, c.skillCool);
        EXPECT_EQ(d.doubleBoosterCoolTime, c.doubleCool);
        EXPECT_EQ(d.adCashTimer, std::clamp(5 - c.away, 0, 5));
        EXPECT_EQ(d.adGoldTimer, 6);
        EXPECT_FALSE(scene.hasNotifications);
    }
    EXPECT_EQ(Saves(), 4);
}

TEST_F(Timers, OnlyALongAbsenceRestartsThroughTheTitle) {
    Away(180);
    Play(0.1);
    EXPECT_EQ(engine.sceneName(), kMainScene);

    const DateTime left = scene.now;
    Away(181);
    data().SetSaveData(false);  // A save in the scene's last frame would forget the absence.
    Play(0.1);
    EXPECT_EQ(engine.sceneName(), kTitleScene);
    EXPECT_EQ(File().Get<DateTime>("endTime"), left);
}

// The hour passes before the pause, so only the last 10 seconds count as absence, and the pause
// saves the queued jade.
TEST_F(Timers, PlayWithoutFocusIsSavedAndIsNoAbsence) {
    engine.SetFocus(false);
    EXPECT_TRUE(scene.hasNotifications);
    Play(1);
    scene.now = scene.now.AddHours(1);
    scene.queuedJade = 7;
    Away(10);
    Play(0.1);
    EXPECT_EQ(engine.sceneName(), kMainScene);
    EXPECT_EQ(File().Get<int>("nowCash"), 7);
}

TEST_F(Timers, OfflineEarningsPayForTheWindowAndTheBoosterInIt) {
    struct Case {
        int level, booster, stage, gold, boosterLeft, newStage;
    };
    // Three hours away are paid for 7200 seconds at 5 gold, a tenth of the income in play: 36'000.
    // A booster of 1800 seconds adds 9000, and one of 20'000 doubles the whole window and loses
    // all 10'800 seconds. The stage rises by 12 but not past the best, 95, and a higher one stays.
    for (const Case& c : std::vector<Case>{{1, 0, 10, 36'000, 0, 22},
                                           {1, 1800, 90, 45'000, 0, 95},
                                           {1, 20'000, 97, 72'000, 9200, 97},
                                           {0, 0, 10, 720, 0, 22}}) {
        data().buildLv["E001"] = c.level;
        data().adGoldTimer = c.booster + 1;  // The timer's first step comes before the reckoning.
        data().stageNum = c.stage;
        data().ach_bestStageNum = 95;
        data().ach_playTimer = 44;  // That step also saves, which must not forget the absence.
        CloseAndLaunchAfter(3 * kSecondsPerHour);
        EXPECT_EQ(data().offlineGold, c.gold);
        EXPECT_EQ(data().adGoldTimer, c.boosterLeft);
        EXPECT_EQ(data().stageNum, c.newStage);
        Play(0.6);
        EXPECT_EQ(scene.Times("page WelcomeBack"), 1);
    }
}

TEST_F(Timers, ARunningSkillComesBackEvenWithoutOfflineEarnings) {
    // The first round lacks the upgrade and the second has it but is offline, so neither opens the
    // welcome page.
    for (const bool isOffline : {false, true}) {
        data().upgradeOpen["U_A0008"] = isOffline;
        data().skillonTimer4 = 30;
        scene.status.isOfflineMode = isOffline;
        CloseAndLaunchAfter(kSecondsPerHour);
        Play(0.6);
        EXPECT_TRUE(scene.skills[3]);
        EXPECT_EQ(scene.Times("page WelcomeBack"), 0);
    }
}

TEST_F(Timers, ANewDayBeginsOnceAndOnlyByTheGameClock) {
    data().isGetDailyReward = true;
    data().adCashCount = 0;
    CloseAndLaunchAfter(11 * kSecondsPerHour);
    scene.status.isOfflineMode = true;
    CloseAndLaunchAfter(2 * kSecondsPerHour);
    EXPECT_TRUE(data().isGetDailyReward);

    // The save made offline must not use up the new day, which the next launch still has to begin.
    data().SetSaveData(false);
    scene.status.isOfflineMode = false;
    Launch();
    EXPECT_FALSE(data().isGetDailyReward);
    EXPECT_EQ(data().adCashCount, data().adCashCountMax);
    EXPECT_TRUE(data().IsBadgeOn(Badge::shopAD));
    CloseAndLaunchAfter(kSecondsPerHour);
    EXPECT_EQ(data().ach_playDayCount, 1);
}

}  // namespace
}  // namespace tavern
