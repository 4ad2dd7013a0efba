/*
 * Runs the defence on a live game and checks days, waves, fever, staff, speech and hit numbers. A
 * typical test starts on a chosen day, hires staff with a power measured in the current guests'
 * appetites, and steps the game until a condition holds. The helpers reach the game through its
 * global instances, so they work only once a game is running. Tests that change the day or the
 * guest count call Waves().Reset() afterwards, since that builds the wave from those values, and
 * only then hire, as the appetite comes from the new wave.
 */
#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <set>

#include "app/game.h"
#include "defence/enemy.h"
#include "defence/enemy_generator.h"
#include "defence/hit_effects.h"
#include "defence/result_anim.h"
#include "driver/lookup.h"
#include "engine/text/label.h"
#include "flow/fever_meter.h"
#include "flow/game_manager.h"
#include "flow/like_viewer.h"
#include "flow/speech_bubbles.h"
#include "flow/stage_hud.h"
#include "game/game_fixture.h"
#include "state/calculator.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"
#include "tables/text_manager.h"
#include "widgets/readouts.h"

namespace tavern {
namespace {

using State = Enemy::SelfState;

// Looks the instance up on each call, so no reference is left over from before a restart.
EnemyGenerator& Waves() {
    return *EnemyGenerator::instance;
}

class BattleTest : public GameTest {
protected:
    // The best day is set to the same number as the current one, so the day starts level with the
    // record. Rows named in without are left out of the mid-game save.
    void StartDay(int day, std::vector<std::string> without = {}, GameSetup setup = {}) {
        StartMidGame({.save = fmt::format(R"({{"stageNum": {0}, "ach_bestStageNum": {0}}})", day),
                      .without = std::move(without)},
                     std::move(setup));
    }

    // Gives them a serving power of so many of today's appetites, whatever the tables say.
    static void Hire(const std::string& row, double appetites) {
        // Level and power are written before the event, so that its listeners find the new values.
        // The power is a fixed amount from the present appetite and does not grow with later days,
        // which is why a test over several days hires again on each.
        Data().guardianLv[row] = 1;
        Data().guardianAtk[row] = Waves().allEnemyHp * appetites;
        DataManager::UpgradeGuardianEvent(row);
    }

    // Guests arrive one after another, so the list is shorter than the count until the last has
    // come. Call it before any test that needs the full house.
    void WaitForWholeWave() {
        WaitUntil([] { return std::ssize(Waves().enemyList()) == Data().enemyCount; });
    }

    // A thousand appetites also cover a boss, who has ten at most in the plans below. The list
    // must not be empty, as front() has no check of its own.
    static void ServeFirst() { Waves().enemyList().front()->Damaged(Waves().allEnemyHp * 1000, "G001"); }
};

// Passed as the upgrades to leave out, so that fever does not change the speed during a test.
// Leaving out only the last two still allows the first grade.
const std::vector<std::string> kFeverUpgrades{"U_A0013", "U_A0023", "U_A0024"};

TEST_F(BattleTest, DaysClearByThemselvesPastBothBossesAndRecordsPayJade) {
    StartDay(1, kFeverUpgrades);
    // Income over time would blur the exact count of hotteok at the end of each day.
    ASSERT_EQ(Data().incGold, 0);
    const int jade = Data().nowCash;
    for (int day = 1; day <= 10; ++day) {
        SCOPED_TRACE(day);
        Hire("G001", 10);
        bool sawBoss = false;
        // The boss is looked for at every check, because the guests are gone by the time the day
        // is cleared.
        WaitUntil([&] {
            sawBoss |= std::ranges::any_of(Waves().enemyList(), &Enemy::isBoss);
            return Hub().clearProceeding;
        });
        // What was served adds up to the wave's whole appetite and no more, although each blow is
        // worth ten appetites. The ratio is compared because the amounts grow with the days.
        EXPECT_NEAR((Hub().nowRealHp / Hub().maxHp).ToDouble(), 1, 1e-9);
        WaitUntil([&] { return Data().stageNum == day + 1; });
        // Taken once the day has changed but before the banner's hotteok have landed, so that the
        // difference below is the reward alone.
        const BigAmount gold = Data().nowGold();

        const bool isBossDay = day % 5 == 0;
        EXPECT_EQ(sawBoss, isBossDay);
        EXPECT_TRUE(Shown(isBossDay ? "Results/VictoryBoss" : "Results/Victory"));
        Wait(2);
        EXPECT_EQ(Shown("Results/NewRecord"), isBossDay);
        EXPECT_EQ(TextOf("Stage/Day"), fmt::format("Day {}", day + 1));
        Wait(2.5);
        // Integer division pays one jade for each fifth day: still nothing on day 4, one in all
        // from day 5, two on day 10.
        EXPECT_EQ(Data().nowCash, jade + day / 5);
        // Nothing else earns here, so each hotteok gained flew in from the banner, one apiece.
        const ResultAnim& banners = *Hub().resultScript;
        // A boss day multiplies the particles: a count of 3 with a multiple of 2 would bring 6
        // hotteok, against 3 on other days.
        const int particles = banners.getRewardCount * (isBossDay ? banners.getBossRewardMultiple : 1);
        EXPECT_GE(particles, 3);
        EXPECT_EQ(Data().nowGold() - gold, BigAmount(particles));
    }
}

// One row of the wave test. The fields up to the next comment are what the test sets, where a
// challenge of 0 means an ordinary day; the rest is what must come out.
struct WavePlan {
    const char* name;
    int day = 0;
    int challenge = 0;
    int daysTakenOff = 0;
    double shareTakenOff = 0;
    int blowStepsTakenOff = 0;
    // Expected: the growth steps of each guest's appetite and its factor, the smallest and largest wave, the
    // appetite of the last guest in ordinary ones, and the growth steps of a blow.
    int hpSteps;
    double hpFactor;
    int fewest;
    int most;
    int lastMultiple = 1;
    int blowSteps = 0;
};

class WaveTest : public BattleTest, public testing::WithParamInterface<WavePlan> {};

// Day 15 is 14 steps past the first. On day 20 the 30 days taken off exceed the 19 steps, which
// leaves 0 and not a negative number; with half taken off too, 1.2 * 0.5 = 0.6 gives way to the
// floor of ten. Challenge 12 stands at 330 steps: less 10 that is 320 for appetite, less 26 it is
// 304 for blows. The first challenge is already at the floor of 110, so the same cut does nothing
// there.
INSTANTIATE_TEST_SUITE_P(
    Plans, WaveTest,
    testing::Values(
        WavePlan{.name = "FirstDay", .day = 1, .hpSteps = 0, .hpFactor = 1, .fewest = 5, .most = 5},
        WavePlan{.name = "Day7", .day = 7, .hpSteps = 6, .hpFactor = 1, .fewest = 7, .most = 7},
        WavePlan{.name = "SubBoss",
                 .day = 15,
                 .hpSteps = 14,
                 .hpFactor = 1.1,
                 .fewest = 9,
                 .most = 9,
                 .lastMultiple = 5},
        WavePlan{.name = "Boss",
                 .day = 10,
                 .hpSteps = 9,
                 .hpFactor = 1.2,
                 .fewest = 8,
                 .most = 8,
                 .lastMultiple = 10},
        WavePlan{.name = "RebirthTakesOffDays",
                 .day = 20,
                 .daysTakenOff = 30,
                 .hpSteps = 0,
                 .hpFactor = 1.2,
                 .fewest = 11,
                 .most = 11,
                 .lastMultiple = 10},
        WavePlan{.name = "RebirthHalvesButNotBelowTen",
                 .day = 20,
                 .daysTakenOff = 30,
                 .shareTakenOff = 0.5,
                 .hpSteps = 0,
                 .hpFactor = 1,
                 .fewest = 11,
                 .most = 11,
                 .lastMultiple = 10},
        WavePlan{
            .name = "FullWavesVary", .day = 101, .hpSteps = 100, .hpFactor = 1, .fewest = 27, .most = 33},
        WavePlan{.name = "FirstChallenge",
                 .challenge = 1,
                 .hpSteps = 110,
                 .hpFactor = 1,
                 .fewest = 41,
                 .most = 41,
                 .blowSteps = 110},
        WavePlan{.name = "ACutBlowNeverBelowTheFloor",
                 .challenge = 1,
                 .blowStepsTakenOff = 26,
                 .hpSteps = 110,
                 .hpFactor = 1,
                 .fewest = 41,
                 .most = 41,
                 .blowSteps = 110},
        WavePlan{.name = "LateChallenge",
                 .challenge = 12,
                 .daysTakenOff = 10,
                 .shareTakenOff = 0.25,
                 .blowStepsTakenOff = 26,
                 .hpSteps = 320,
                 .hpFactor = 0.75,
                 .fewest = 50,
                 .most = 50,
                 .blowSteps = 304}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(WaveTest, ComesAsPlanned) {
    const WavePlan& plan = GetParam();
    // Challenge plans leave the day at 0, which is no day to start on.
    StartDay(std::max(plan.day, 1));
    // These are set after the start, so the wave already on the field does not show them; the
    // Reset calls in the loop do.
    Data().rebirthEnemyWeekSub = plan.daysTakenOff;
    Data().rebirthEnemyWeekMulty = plan.shareTakenOff;
    Data().hEnemyAtkSub = plan.blowStepsTakenOff;
    Data().hCurrentStage = plan.challenge;
    Hub().isHurdle = plan.challenge > 0;
    // The table holds the growth in thousandths: an entry of 1050 would mean a factor of 1.05 a
    // step.
    const double growth = BaseData::Get("EnemyHpIncrease") / 1000.0;

    std::set<int> sizes;
    // Wave sizes can vary at random, so forty waves are built to meet both the smallest and the
    // largest; the range of 27 to 33 has seven sizes.
    for (int wave = 0; wave < 40; ++wave) {
        // Zero asks for a fresh count. Any other number is taken as guests left over from a wave
        // under way, as when a save is resumed.
        Data().enemyCount = 0;
        Waves().Reset();
        const int size = Hub().isHurdle ? Data().hEnemyCount : Data().enemyCount;
        sizes.insert(size);
        // The floor of ten holds on ordinary days only; a challenge has none.
        const BigAmount hp =
            std::max(Calculator::Pow(growth, plan.hpSteps) * (BaseData::Get("EnemyHp") * plan.hpFactor),
                     BigAmount(plan.challenge > 0 ? 0 : 10));
        ASSERT_NEAR((Waves().allEnemyHp / hp).ToDouble(), 1, 1e-9);
        // The last guest counts for lastMultiple ordinary ones. The boss plan has 8 guests, so the
        // wave holds 7 + 10 = 17 appetites.
        ASSERT_NEAR((Hub().maxHp / (hp * (size - 1 + plan.lastMultiple))).ToDouble(), 1, 1e-9);
        // Ordinary plans leave blowSteps at 0, and their blows go unchecked.
        if (plan.blowSteps > 0) {
            ASSERT_NEAR(
                (Waves().allEnemyAtk / (Calculator::Pow(growth, plan.blowSteps) * BaseData::Get("EnemyATK")))
                    .ToDouble(),
                1, 1e-9);
        }
    }
    EXPECT_EQ(*sizes.begin(), plan.fewest);
    EXPECT_EQ(*sizes.rbegin(), plan.most);
    Hub().isHurdle = false;
}

TEST_F(BattleTest, ABossDayShortOfTheRecordCountsTheDaysLeft) {
    // With one guest left in the save, the only guest is the last of the wave, who is the boss on
    // day 45.
    StartMidGame({.save = R"({"stageNum": 45, "ach_bestStageNum": 50, "enemyCount": 1})"});
    ASSERT_TRUE(Waves().enemyList().front()->isBoss());
    EXPECT_EQ(Hub().maxHp, Waves().allEnemyHp * BaseData::Get("SubBossHp"));
    ServeFirst();
    WaitUntil([&] { return Shown("DaysBehind"); });
    // The record of 50 less the present day 45 leaves 5.
    EXPECT_EQ(TextOf("DaysBehind/Days"), "D-5");
}

// The first day of each ten starts with the save before it kept as a backup.
TEST_F(BattleTest, ClearingTheTenthDayKeepsABackupAndTheEleventhDoesNot) {
    StartMidGame({.save = R"({"stageNum": 10, "ach_bestStageNum": 10, "enemyCount": 1})"});
    // A backup that does not exist yet reads as an empty string, so the first one written still
    // counts as a change.
    const auto backup = [this] {
        std::ifstream file(home() / "save.dat.bac", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    // The second round goes on from the first: clearing day 10 leads to day 11, where the count
    // and the wave are set up anew.
    for (const int day : {10, 11}) {
        SCOPED_TRACE(day);
        const std::string before = backup();
        Data().enemyCount = 1;
        Waves().Reset();
        ServeFirst();
        WaitUntil([day] { return Data().stageNum == day + 1; });
        // Clearing day 10 opens a new ten and must rewrite the file; clearing day 11 must leave
        // its bytes alone.
        EXPECT_EQ(backup() != before, day == 10);
    }
}

TEST_F(BattleTest, AHalfServedWaveResumesAfterARestart) {
    StartDay(12);
    WaitForWholeWave();
    // Read before anyone is served, because the count goes down with each guest who is.
    const int left = Data().enemyCount - 3;
    for (int i = 0; i < 3; ++i) ServeFirst();

    Restart();
    WaitForTavern();
    EXPECT_EQ(Data().stageNum, 12);
    EXPECT_EQ(TextOf("GuestsLeft"), std::to_string(left));
    // The resumed wave holds only the appetites still unserved. Day 12 has no boss, so each guest
    // counts once.
    EXPECT_EQ(Hub().maxHp, Waves().allEnemyHp * left);
}

TEST_F(BattleTest, GuestsQueueAtTheWallAndMoveUpWhenOneIsServed) {
    StartDay(201);
    WaitForWholeWave();
    // Gives the guests time to walk up, so that each is either at the wall or stopped behind
    // someone.
    Wait(8);
    std::set<int> lanes;
    for (const Enemy* guest : Waves().enemyList()) {
        if (guest->state() == State::Wall) {
            // insert reports false for a lane already in the set, so a second guest at the wall in
            // one lane fails here.
            EXPECT_TRUE(lanes.insert(guest->lane()).second);
        } else {
            EXPECT_EQ(guest->state(), State::Stop);
        }
    }

    // Lane 0 stands for any lane. The result of the search is used unchecked, so a guest in that
    // state has to be there.
    const auto first = [](State state, int lane) {
        return *std::ranges::find_if(Waves().enemyList(), [=](const Enemy* guest) {
            return guest->state() == state && (lane == 0 || guest->lane() == lane);
        });
    };
    // Starts from a guest who is waiting, so that the lane is sure to have someone to move up once
    // its wall place is free.
    const int lane = first(State::Stop, 0)->lane();
    // One appetite is enough, as day 201 is no boss day.
    first(State::Wall, lane)->Damaged(Waves().allEnemyHp, "G001");
    Wait(1.5);
    // Exactly one: none would mean that nobody moved up, two that they share the place.
    EXPECT_EQ(std::ranges::count_if(Waves().enemyList(),
                                    [lane](const Enemy* guest) {
                                        return guest->lane() == lane && guest->state() == State::Wall;
                                    }),
              1);
}

TEST_F(BattleTest, FeverClimbsToFourTimesAndFallsBack) {
    StartDay(201);
    Data().isOffIngameEffect = true;
    std::vector<float> speeds;
    // Subscribed before the hire, so that the first change of speed is not missed. The speed of 1
    // at the start is no change and does not appear in the list.
    DataManager::feverSpeedChangeEvent.Subscribe(Hub(), [&speeds] { speeds.push_back(Data().feverSpeed); });

    Hire("G001", 1e6);
    WaitUntil([&] { return Shown("FeverOn"); });
    // The speed is one more than the state, so state 3 is x4.
    WaitUntil([] { return Hub().feverState == 3; });
    EXPECT_EQ(TextOf("Fever/Speed"), "Speed x4");

    // A blow of a millionth of an appetite serves practically nobody, so the meter runs down.
    Hire("G001", 1e-6);
    WaitUntil([&] { return Shown("FeverOff"); });
    // The exact list shows that each grade is passed in turn, both ways, with no jump and no
    // repeated event.
    EXPECT_THAT(speeds, testing::ElementsAre(2, 3, 4, 3, 2, 1));
}

TEST_F(BattleTest, FeverStopsAtTheGradeThatIsOwned) {
    StartDay(201, {"U_A0023", "U_A0024"});
    Hire("G001", 1e6);
    WaitUntil([] { return Hub().feverState == 1; });
    // Serving goes on at full power for much longer, so a meter able to climb further would have
    // done so.
    Wait(15);
    EXPECT_EQ(Data().feverSpeed, 2);
    // The points must stay under the next threshold as well, not just the speed.
    EXPECT_LT(Hub().feverPoint, kFeverGrades[2]);
}

// The meter reads as a meter before anything fills it: every bar that is empty keeps its stub.
TEST_F(BattleTest, EmptyFeverBarsKeepTheirStubs) {
    StartDay(201);
    const auto widths = [] {
        std::vector<float> shown;
        for (const Node* bar : ShownNodesNamed("Fever/Bar")) shown.push_back(bar->size.x);
        return shown;
    };
    EXPECT_THAT(widths(), testing::ElementsAre(12, 12, 12)) << "before the first guest is served";

    Hire("G001", 1e6);
    WaitUntil([] { return Hub().feverState == 1; });
    const std::vector<float> inFever = widths();
    // Stops here if a bar is missing, since the lines below index into the list.
    ASSERT_EQ(inFever.size(), 3u);
    // In the first state the first bar is full and the third untouched. The second may be anywhere
    // in between, so it is left out.
    EXPECT_EQ(inFever[0], LikeViewer::kFullWidth);
    EXPECT_EQ(inFever[2], 12);

    Hire("G001", 0);
    WaitUntil([] { return Hub().feverState == 0; }, 120);
    EXPECT_THAT(widths(), testing::ElementsAre(12, 12, 12)) << "drained";
}

// A new wave drains a full served bar in 0.3 s, whatever the bar showed before: full after a cleared day,
// and still empty on the first wave after a launch.
TEST_F(BattleTest, EveryWaveDrainsTheServedBarFromFull) {
    // From the frame in which the wave begins, one sample a frame.
    const auto expectDrainFromFull = [this](const char* when) {
        SCOPED_TRACE(when);
        const widgets::Gauge& bar = *Hub().stageHud->hpGauge;
        // The bar may be refilled one frame after the wave begins. So the start is judged by the
        // larger of the first two samples, and the order only from the second on.
        std::vector<float> seen{bar.value()};
        // 24 frames are 0.4 s, enough for the drain of 0.3 s and its tolerance.
        for (int frame = 0; frame < 24; ++frame) {
            Step();
            seen.push_back(bar.value());
        }
        EXPECT_GE(std::max(seen[0], seen[1]), 0.85f) << "it starts full";
        EXPECT_TRUE(std::ranges::is_sorted(seen.begin() + 1, seen.end(), std::greater{}));
        // If the bar never empties, find returns the end at index 25. That is 7 frames past the
        // expected 18 and over the 2.5 allowed, so it fails as well.
        const auto empty = std::find(seen.begin() + 1, seen.end(), 0.0f);
        EXPECT_NEAR(static_cast<double>(empty - seen.begin()) / 60, 0.3, 2.5 / 60) << "it takes 0.3 s";
    };

    GameSetup setup{.save = MidGameSave({.save = R"({"stageNum": 1, "ach_bestStageNum": 1})"})};
    Start(setup);
    // Catches the wave as soon as it has an appetite, before the tavern is waited for, because the
    // drain is over within a third of a second.
    WaitUntil([] { return GameManager::instance && Hub().maxHp > 0; });
    expectDrainFromFull("first wave after the launch");

    WaitForTavern();
    Hire("G001", 10);
    WaitUntil([] { return Hub().clearProceeding; });
    WaitUntil([] { return Data().stageNum == 2; });
    expectDrainFromFull("after a cleared day");
}

class BattleOnAnyScreenTest : public BattleTest, public testing::WithParamInterface<Vec2> {};

INSTANTIATE_TEST_SUITE_P(Shapes, BattleOnAnyScreenTest,
                         testing::Values(Vec2{640, 1136}, Vec2{540, 1260}, Vec2{768, 1024}));

// Those who had their turn stay on the field, feeding nobody but still pushing the guests back, so that a
// throw aimed ahead of a guest who is held back must still land.
TEST_P(BattleOnAnyScreenTest, EveryoneClearsAWaveAtEverySpeedAndFrameRate) {
    StartDay(1, kFeverUpgrades);
    game().engine().SetScreen({.size = GetParam()});
    // The timer would change the state again, while each round needs the one it sets.
    Hub().StopFeverTimer();
    // Leaves out the first row of the table.
    for (const GuardianData& guardian : GuardianData::All().subspan(1)) {
        const std::string& row = guardian.name;
        for (int state = 0; state < 4; ++state) {
            for (const int framesASecond : {45, 60}) {
                SCOPED_TRACE(fmt::format("{} at x{} and {} frames", row, state + 1, framesASecond));
                Data().stageNum = 1;
                Data().enemyCount = 2;
                // Day and count have to be set before this, as the wave is built from them, and
                // the hire has to follow, as it reads the new appetite.
                Waves().Reset();
                Hub().feverMeter->SetState(state);
                // Half an appetite a blow: two ordinary guests take four blows, so one lucky hit
                // does not clear the day.
                Hire(row, 0.5);
                // The time allowed shrinks with the speed. Were StageTime 30, x4 at 60 frames
                // would give 60 * 42 / 4 = 630 frames.
                const int frames = framesASecond * (BaseData::Get("StageTime") + 12) / (state + 1);
                for (int i = 0; i < frames && Data().stageNum == 1; ++i) game().Step(1.0 / framesASecond);
                ASSERT_EQ(Data().stageNum, 2);
            }
        }
        Data().guardianAtk[row] = 0;
    }
}

TEST_F(BattleTest, EveryoneReachesAGuestWhoWaitsAtTheWall) {
    StartDay(201, kFeverUpgrades);
    // Without power G001 serves nobody, so the guests all reach the wall and stay there.
    Hire("G001", 0);
    WaitForWholeWave();
    Wait(8);
    for (const GuardianData& row : GuardianData::All().subspan(1)) {
        SCOPED_TRACE(row.name);
        // Read before the hire, so that the first blow that lands shows as a rise.
        const BigAmount served = Hub().nowRealHp;
        Hire(row.name, 0.3);
        WaitUntil([&] { return Hub().nowRealHp > served; }, 5);
        // The second of waiting lets whatever is still in the air come down, so that it is not
        // credited to the next one hired.
        Data().guardianAtk[row.name] = 0;
        Wait(1);
    }
}

TEST_F(BattleTest, AThrowerQuickerThanTheWindUpStillThrows) {
    StartDay(1);
    // Leaves the clearing of the day to G002 alone.
    Hire("G001", 0);
    Hire("G002", 0.1);
    Data().guardianSpeed["G002"] = 0.04f;
    WaitUntil([] { return Data().stageNum == 2; });
}

TEST_F(BattleTest, ADayClearedAsAChallengeBeginsCountsAndIsCelebratedAfterIt) {
    StartMidGame({.save = R"({"stageNum": 4, "enemyCount": 1})"});
    // The only guest is served and the challenge begins before the game takes another step, so the
    // day's clear is still pending when the new wave is built.
    ServeFirst();
    Hub().isHurdle = true;
    Waves().Reset();
    // Kept to show later that the pending clear did not replace the challenge's wave: the same
    // guest must still be in front.
    const Enemy* firstOfTheNight = Waves().enemyList().front();
    Wait(1);
    EXPECT_EQ(Data().stageNum, 5);
    EXPECT_FALSE(Hub().clearProceeding);
    EXPECT_FALSE(Shown("Results/Victory"));
    EXPECT_EQ(Waves().enemyList().front(), firstOfTheNight);
    EXPECT_GT(Waves().enemyList().size(), 1u);

    // The day was counted at once, but its banner was held back until the challenge is over.
    Hub().isHurdle = false;
    Wait(0.1);
    EXPECT_TRUE(Shown("Results/Victory"));
}

TEST_F(BattleTest, OnlyThoseHiredSpeakAndTheirLinesFit) {
    StartDay(1);
    std::set<std::string> allowed;
    for (const SpeechText& line : SpeechText::All()) {
        // Guests may speak as well as G001; a line of anyone not hired is missing from the set and
        // fails below.
        if (line.name == "G001" || line.name == "Enemy")
            allowed.insert(TextManager::instance->Speech(line.Index));
    }
    // Eight bubbles are sampled, as one shows only a single line out of those allowed.
    for (int i = 0; i < 8; ++i) {
        WaitUntil([&] { return Shown("Speech/Bubble"); });
        const Label& text = *Find("Balloon/Text").Get<Label>();
        EXPECT_THAT(allowed, testing::Contains(text.Text()));
        EXPECT_FALSE(text.Overflows());
        // Waits for the bubble to go, so that the next round does not read the same one again.
        WaitUntil([&] { return !Shown("Speech/Bubble"); });
    }
}

TEST_F(BattleTest, TheFieldMeetsThePanelOnEveryScreenAndAfterACameraMove) {
    StartDay(1);
    // The distance on the screen from the middle of the field's lower edge to the middle of the
    // panel's upper edge; near zero when they meet.
    const auto gap = [] {
        const Vec2 fieldBottom = Hub().screen.actors->ToScreen().Apply({kFieldSize.x / 2, kFieldSize.y});
        const Rect panel = Hub().screen.panel->ScreenRect();
        return (fieldBottom - Vec2{panel.Center().x, panel.y}).Length();
    };
    for (const Vec2 size : {Vec2{640, 1136}, Vec2{540, 1260}, Vec2{768, 1024}, Vec2{1600, 900}}) {
        SCOPED_TRACE(size.x);
        game().engine().SetScreen({.size = size});
        Wait(0.4);
        EXPECT_LT(gap(), 2);
        // The gap must open while the camera moves, which proves that the motion ran, and be
        // closed again 1.6 s after its start.
        Hub().StartCameraMotion(1, 1.3f);
        Wait(0.6);
        EXPECT_GT(gap(), 50);
        Wait(1);
        EXPECT_LT(gap(), 2);
    }
}

// Whole figures, blank edges of their pictures included, so that the drawn ones keep a margin from the edge.
TEST_F(BattleTest, EveryStaffFigureStandsInsideTheScreen) {
    StartDay(1);
    for (const Vec2 size : {Vec2{640, 1136}, Vec2{540, 1260}, Vec2{768, 1024}}) {
        game().engine().SetScreen({.size = size});
        Wait(0.4);
        for (int number = 1; number <= 18; ++number) {
            const std::string row = fmt::format("G{:03}", number);
            SCOPED_TRACE(fmt::format("{} at {}x{}", row, size.x, size.y));
            const Node* body = Hub().screen.actors->Find("Staff" + row + "/Figure/Body");
            // Stops before a null pointer is used, should a figure be missing from the field.
            ASSERT_NE(body, nullptr);
            const Rect rect = body->ScreenRect();
            EXPECT_GE(rect.x, 0);
            EXPECT_LE(rect.Right(), size.x);
        }
    }
}

TEST_F(BattleTest, HitsOnOneGuestAddUpInOneNumberAndAFullHouseShowsOnlyAFew) {
    StartDay(201);
    WaitForWholeWave();
    // The staff's own hits stay out of the count.
    Data().isOffIngameEffect = true;
    // Lets numbers from earlier hits run out, so that the list starts empty.
    Wait(1);
    HitEffects& hits = *Hub().hitEffects;
    const auto shown = [&hits] {
        std::vector<std::string> texts;
        for (const auto& child : hits.node().children()) {
            const DamageText* text = child->Get<DamageText>();
            // Fading numbers are on their way out and do not count as shown; children that are not
            // damage numbers give null and are skipped.
            if (text && text->IsShown() && !text->IsFading())
                texts.push_back(child->Find("Number")->Get<Label>()->Text());
        }
        return texts;
    };
    const auto hit = [&hits](const Enemy& guest, double atk) {
        hits.Play(0, guest.node().position, "G002", false, guest.node(), BigAmount(atk));
    };

    const Enemy& first = *Waves().enemyList().front();
    for (int i = 0; i < 5; ++i) hit(first, 1000);
    // One entry for five hits of 1000: a number for each hit would give five entries.
    EXPECT_THAT(shown(), testing::ElementsAre(GoldStringChanger::GetDamageString(BigAmount(5000))));
    // Each hit pops the number again, so a guest under fire keeps it past its own life.
    Wait(0.4);
    hit(first, 1000);
    Wait(0.4);
    // 0.8 s after the first hits the number still stands and has grown to 6000, so it was carried
    // on and not started again from 1000.
    EXPECT_THAT(shown(), testing::ElementsAre(GoldStringChanger::GetDamageString(BigAmount(6000))));
    // With the 0.4 s above this makes a full second since the last hit, by which time the number
    // must be gone.
    Wait(0.6);
    EXPECT_THAT(shown(), testing::IsEmpty());

    for (const Enemy* guest : Waves().enemyList()) hit(*guest, 7);
    // With four guests or fewer the limit of four numbers would not be put to the test.
    ASSERT_GT(Waves().enemyList().size(), 4u);
    EXPECT_EQ(shown().size(), 4u);

    // A guest who speaks is hit: the number finds a spot off the balloon, and those it has covered go.
    Wait(1);
    hit(first, 7);
    SpeechBubbles& speech = *Hub().speechBubbles;
    // The balloon goes up where the first guest's number is already showing, so the hits after it
    // have to deal with an overlap.
    speech.ShowAt(first.node().position - Vec2{0, 100});
    hit(*Waves().enemyList()[1], 7);
    hit(first, 7);
    for (const auto& child : hits.node().children()) {
        const DamageText* text = child->Get<DamageText>();
        if (text && text->IsShown() && !text->IsFading()) {
            EXPECT_FALSE(text->Footprint().Overlaps(speech.ShownArea()));
        }
    }
}

}  // namespace
}  // namespace tavern
