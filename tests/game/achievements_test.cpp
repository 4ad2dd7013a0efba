/*
 * Plays the game through its screens and checks how achievements are counted, announced, claimed,
 * saved and passed on to the platform's service. AchieveAdd feeds a counter; a counter that passes
 * the value of a tier on its ladder marks that tier as reached, which raises the total and shows a
 * banner. Claims are made by tapping rows on the achievement page and lead to a level reward.
 * Tests change counters directly and then look at the saved data or at text on the screen.
 */
#include <limits>

#include "app/game.h"
#include "flow/popup_host.h"
#include "game/game_fixture.h"
#include "rewards/achieve_manager.h"
#include "rewards/store_achieve.h"
#include "state/data_manager.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

using testing::HasSubstr;

class AchievementsTest : public GameTest {
protected:
    // No guests come, so a test reaches only the tiers that it means to.
    void StartQuiet(GameSetup setup = {}) {
        StartMidGame({.without = {"U_A0008"}}, std::move(setup));
        // Banners from the start of the game must be gone, or a test would take them for its own.
        WaitUntil([this] { return !Shown("AchieveNoti/Banner"); });
    }

    // Steps count from 0, the lowest tier. The index is not checked against the length of the
    // ladder.
    static const AchieveData& Tier(Achieve counter, int step) {
        return *AchieveManager::Ladder(counter)[step];
    }
    static AchieveState StateOf(const AchieveData& tier) { return Data().achieveList.Get(tier.name); }
    static void ReachDayTier(int step) {
        // This counter keeps the best value rather than a sum, so adding the tier's value reaches
        // exactly that tier and the ones below it.
        AchieveManager::AchieveAdd(Achieve::bestStageNum, Tier(Achieve::bestStageNum, step).Value);
    }

    // The half second lets a page or popup finish opening before the next tap.
    void TapAndSettle(std::string_view path) {
        Tap(path);
        Wait(0.5);
    }
};

TEST_F(AchievementsTest, AJumpReachesAndAnnouncesEveryTierOnTheWay) {
    StartQuiet();
    const int before = Data().ach_complateAchCount;
    ReachDayTier(2);
    // Steps 0, 1 and 2 are all passed by one jump, so the total rises by three.
    EXPECT_EQ(Data().ach_complateAchCount, before + 3);
    EXPECT_EQ(StateOf(Tier(Achieve::bestStageNum, 3)), AchieveState::notReached);
    EXPECT_TRUE(Shown("AchieveBtn/RedDot"));

    Wait(1);
    // The banners follow each other about every two seconds. Looking at 1, 3 and 5 seconds finds
    // each in the middle of its turn, and at 7 seconds none is left.
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(StateOf(Tier(Achieve::bestStageNum, step)), AchieveState::reached);
        EXPECT_EQ(TextOf("AchieveNoti/Banner/Name"), Tr(Tier(Achieve::bestStageNum, step).name));
        Wait(2);
    }
    EXPECT_FALSE(Shown("AchieveNoti/Banner"));

    Restart();
    WaitForTavern();
    // The same record after a restart must not count its tiers a second time.
    ReachDayTier(2);
    EXPECT_EQ(Data().ach_complateAchCount, before + 3);
}

TEST_F(AchievementsTest, TalliesCountCallsRecordsKeepTheBestAndSumsAddUp) {
    StartQuiet();
    // After 5 and then 3, a tally of calls gives 2, a best value 5 and a sum 8. The names don't
    // tell which is which: bestGetCash adds up, while lvUpCountAdd keeps the best.
    const std::pair<Achieve, int> afterFiveThenThree[] = {
        {Achieve::touchCount, 2},    {Achieve::enemyCount, 2},   {Achieve::touchRewardAd, 2},
        {Achieve::watchRewardAd, 2}, {Achieve::rebirthCount, 2}, {Achieve::bestStageNum, 5},
        {Achieve::lvUpCountAdd, 5},  {Achieve::upgradeCount, 5}, {Achieve::bestGetCash, 8},
        {Achieve::bestIncGold, 5},   {Achieve::bestGetGold, 8},  {Achieve::accumulateRebirthPoint, 8}};
    for (const auto& [counter, expected] : afterFiveThenThree) {
        // Each counter listens to only one of the two forms.
        for (const double count : {5.0, 3.0}) {
            AchieveManager::AchieveAdd(counter, count);
            AchieveManager::AchieveAdd(counter, BigAmount(count));
        }
        EXPECT_EQ(AchieveManager::GetNowData(counter), expected) << static_cast<int>(counter);
    }
}

TEST_F(AchievementsTest, CountersStopAtTheirLimitInsteadOfWrapping) {
    StartQuiet();
    constexpr int kMost = std::numeric_limits<int>::max();
    DataManager& data = Data();
    // Three counters start at the largest int, where one more would overflow. The cash sum starts
    // a little below it and passes it by adding, and lvUpCountAdd gets a single value that no int
    // can hold.
    data.ach_touchCount = data.ach_playTimer = data.ach_enemyCount = kMost;
    data.ach_bestGetCash = 2'000'000'000;
    for (const Achieve counter : {Achieve::touchCount, Achieve::playTimer, Achieve::enemyCount}) {
        AchieveManager::AchieveAdd(counter, 1.0);
    }
    AchieveManager::AchieveAdd(Achieve::bestGetCash, 1e12);
    AchieveManager::AchieveAdd(Achieve::lvUpCountAdd, 1e12);
    for (const int counter : {data.ach_touchCount, data.ach_playTimer, data.ach_enemyCount,
                              data.ach_bestGetCash, data.ach_lvUpCountAdd}) {
        EXPECT_EQ(counter, kMost);
    }
}

TEST_F(AchievementsTest, AReachedTierRaisesTheIncomeAlsoAfterABuyAll) {
    StartMidGame({.save = R"({"buildLv": {"E001": 10}, "ach_complateAchCount": 1})"});
    Data().SetBuildAchieveMulty(0.5);
    Data().RenewIncomes();
    // The flag is static, so it outlasts the call that needs it. The income is read only after the
    // upgrade is counted, so the rise that follows comes from the day tier alone.
    AchieveManager::isAllUpgrade = true;
    AchieveManager::AchieveAdd(Achieve::upgradeCount, 1.0);

    const BigAmount before = Data().incGold;
    ReachDayTier(0);
    EXPECT_GT(Data().incGold, before);
}

TEST_F(AchievementsTest, ClaimsEarnTheLevelRewardWhichIsSavedWithItsLevel) {
    StartQuiet();
    const int needed = Data().achieveHurdles;
    const int jade = Data().nowCash;
    // Steps count from 0, so this reaches exactly as many tiers as the level needs.
    ReachDayTier(needed - 1);
    TapAndSettle("AchieveBtn");
    for (int claim = 0; claim < needed; ++claim) {
        // The reward is tapped before each claim, while claims are still lacking, and the level
        // must stay at 1. After each claim the row moves on to the next tier.
        Tap("LevelCard/Reward");
        EXPECT_EQ(Data().achieveLv, 1);
        EXPECT_EQ(TextOf("Ach_05/Name"), Tr(Tier(Achieve::bestStageNum, claim).name));
        TapAndSettle("Ach_05/Claim");
    }
    // The row now stands at a tier that is not reached. Its name is hidden, and tapping its claim
    // button must not add to the claims.
    EXPECT_EQ(TextOf("Ach_05/Name"), "????");
    ScrollTo("Ach_05/Claim");
    Tap("Ach_05/Claim");
    EXPECT_EQ(AchieveManager::ClaimedCount(), needed);

    const int whileOpen = AchieveManager::AchieveNotiCount();
    Back();
    // The count rises by one when the page closes, although nothing new was reached in between.
    EXPECT_EQ(AchieveManager::AchieveNotiCount(), whileOpen + 1);
    TapAndSettle("AchieveBtn");
    Tap("LevelCard/Reward");
    EXPECT_EQ(PageState(), "getReward");

    // The game is killed while the reward is still being shown. Level and jade must both be there
    // afterwards, as saving one without the other would lose the reward or pay it twice.
    Kill();
    WaitForTavern();
    EXPECT_EQ(Data().achieveLv, 2);
    EXPECT_EQ(Data().nowCash, jade + BaseData::Get("AchieveReward"));
}

TEST_F(AchievementsTest, AFinishedLadderSinksToTheBottom) {
    StartQuiet();
    for (const AchieveData* tier : AchieveManager::Ladder(Achieve::touchCount)) {
        // The states are set directly, without counting or banners, before the page is opened and
        // builds its rows.
        Data().achieveList[tier->name] = AchieveState::claimed;
    }
    TapAndSettle("AchieveBtn");
    EXPECT_EQ(TextOf("Ach_01/Claim"), Tr("Btn_Complete"));
    const Node& finished = Find("Ach_01");
    for (const auto& row : finished.parent()->children()) {
        // y grows downwards, so the bottom row is the one with the largest y.
        EXPECT_TRUE(row.get() == &finished || row->position.y < finished.position.y) << row->name;
    }
}

TEST_F(AchievementsTest, TheGridTellsOnlyOfTiersThatAreReached) {
    StartQuiet();
    ReachDayTier(0);
    TapAndSettle("AchieveBtn");
    TapAndSettle("Achieve/Window/Body/Collection");
    EXPECT_THAT(TextOf("Share/Text"), HasSubstr(Format(": {0} / {1} (", Data().ach_complateAchCount,
                                                       AchieveData::CountEntities())));

    // Step 0 is reached and shows its name, while step 1 opens the same popup with the title
    // hidden.
    for (const int step : {0, 1}) {
        const std::string& name = Tier(Achieve::bestStageNum, step).name;
        ScrollTo(name);
        TapAndSettle(name);
        EXPECT_EQ(TextOf("AchieveInfo/Window/Roof/Title"), step == 0 ? Tr(name) : "????");
        Back();
    }
}

TEST_F(AchievementsTest, TheUpgradeGridShowsWhatCountsForTheGrade) {
    // Five features are given but only three count. The total likewise leaves out four entries of
    // the table, and U_A0009 gets no cell in the grid.
    StartMidGame({.features = {{"U_A0001", "U_A0002", "U_A0003", "U_A0008", "U_A0009"}}});
    PopupHandler::instance->OpenObjPopup(false);
    Wait(0.5);
    EXPECT_THAT(TextOf("Share/Text"), HasSubstr(Format(": 3 / {0} (", UpgradeData::CountEntities() - 4)));
    EXPECT_FALSE(Shown("ObjectList/Window/Body/Grid/Content/U_A0009"));
    Tap("Grid/Content/U_A0003");
    EXPECT_EQ(EndPopupHandler::instance->currnetPopup, "UpgradeInfo");
}

TEST_F(AchievementsTest, APlatformAchievementIsCompleteOnlyOnceTheServiceConfirmsIt) {
    StartQuiet();
    DesktopPlatform& platform = game().platform();
    platform.games.SignIn(Data(), SignInMode::interactive, [](const std::string&) {});
    Wait(0.5);
    const auto rebirth = [this] {
        AchieveManager::AchieveAdd(Achieve::rebirthCount, 1.0);
        Wait(0.5);
    };
    // The first rebirth makes 4 while the service fails, so achieve03 stays open in the save. The
    // second makes 5 and reports it again, this time with success. At that count achieve04 stands
    // at 50 and is not complete.
    Data().ach_rebirthCount = 3;
    platform.Faults()[Service::achievements] = {.error = "Unreachable"};
    rebirth();
    EXPECT_EQ(Saved("storeAchieve/achieve03"), "false");

    platform.Faults().clear();
    rebirth();
    EXPECT_EQ(Saved("storeAchieve/achieve03"), "true");
    EXPECT_EQ(Saved("storeAchieve/achieve04"), "false");
    EXPECT_EQ(platform.games.Progress("achieve04"), 50);

    Data().ach_touchCount = 60'000;
    // One touch completes achieve01 but not yet achieve02, which follows with the next touch.
    for (const char* expected : {"false", "true"}) {
        AchieveManager::AchieveAdd(Achieve::touchCount, 1.0);
        Wait(0.5);
        EXPECT_EQ(Saved("storeAchieve/achieve01"), "true");
        EXPECT_EQ(Saved("storeAchieve/achieve02"), expected);
    }

    // The save already has this one as complete, so Unlock must send nothing and the service's
    // progress stays at 0.
    Data().storeAchieve["achieve28"] = true;
    StoreAchieve::Unlock("achieve28");
    Wait(0.5);
    EXPECT_EQ(platform.games.Progress("achieve28"), 0);
}

}  // namespace
}  // namespace tavern
