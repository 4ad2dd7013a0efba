/*
 * Plays challenge runs from the page to their end and checks what each outcome costs and pays.
 * OpenPage loads a save and opens the page, StartRun waits until the run accepts play, and the
 * guests are then served by force until it is won, or left alone until it is lost. A win ends in
 * TakeReward and a loss in ExpectOneDefeat. Hub().isHurdle tells that a run is on, and
 * Hub().hurdleProceeding that its start or end is being played out.
 */
#include <fmt/format.h>

#include "app/game.h"
#include "defence/enemy.h"
#include "defence/enemy_generator.h"
#include "flow/fever_meter.h"
#include "flow/game_manager.h"
#include "flow/resoure_viewer.h"
#include "game/game_fixture.h"
#include "state/calculator.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"
#include "widgets/words.h"

namespace tavern {
namespace {

class ChallengeTest : public GameTest {
protected:
    // The keys are pasted into the JSON as they are, so they must be complete pairs without a
    // trailing comma. By default the daily gift counts as taken, since its window would otherwise
    // come up first.
    void OpenPage(std::string_view keys = R"("hTicket": 2, "isGetHurdleDailyReward": true)") {
        StartMidGame({.save = fmt::format(R"({{"ach_bestStageNum": 500, "nowCash": 100, {}}})", keys)});
        Press("HurdleBtn");
    }

    void Press(std::string_view path) {
        WaitFor(path);
        Wait(0.8);
        Tap(path);
    }

    void StartRun() {
        Press("HurdleMain/Window/Body/Start");
        WaitUntil([] { return Hub().isHurdle && !Hub().hurdleProceeding; });
    }

    // Goes over its own copy of the list, because a served guest may leave the real one during the
    // loop. The damage equals the life left, so one hit is enough.
    static void ServeEveryone() {
        const std::vector<Enemy*> guests = EnemyGenerator::instance->enemyList();
        for (Enemy* guest : guests) guest->Damaged(BigAmount(guest->nowHp()), "G001");
    }

    void ServeUntil(const std::function<bool()>& done) {
        WaitUntil([&] { return ServeEveryone(), done(); });
    }

    void TakeReward() {
        WaitUntil([this] { return PageState() == "getReward"; });
        Wait(1.5);
        Back();
    }

    // The run is over, only one thing came of it, and nothing follows later.
    void ExpectOneDefeat() {
        WaitUntil([] { return !Hub().isHurdle; }, 3);
        Press("HurdleDefeat/Window/Body/Close");
        Wait(3);
        EXPECT_EQ(PageState(), "subpage");
        // A lost run keeps its ticket and pays nothing. The numbers match the default save of
        // OpenPage, so a test calling this must start with two tickets and no stage cleared.
        EXPECT_EQ(Data().hTicket, 2);
        EXPECT_EQ(Data().hClearStage, 0);
        EXPECT_EQ(Data().nowCash, 100);
        EXPECT_EQ(TicketsShown(), 2);
    }

    int TicketsShown() const {
        return static_cast<int>(
            std::ranges::count_if(Find("Middle/Tickets").children(),
                                  [](const auto& slot) { return slot->Find("Ticket")->activeSelf(); }));
    }
};

TEST_F(ChallengeTest, TheFirstVisitOfADaySetsTheTicketsOnce) {
    OpenPage(R"("hTicket": 1, "isGetHurdleDailyReward": false)");
    WaitFor("HurdleBonus/Window/Body/Get");
    Back();
    // The visit sets the tickets to this number; the one left from before is not added.
    const int refill = Data().hTicketMax + 2;
    EXPECT_EQ(TicketsShown(), refill);

    Back();
    Data().hTicket = 1;
    Press("HurdleBtn");
    Wait(2);
    EXPECT_EQ(PageState(), "subpage");
    EXPECT_EQ(TicketsShown(), 1);
}

TEST_F(ChallengeTest, AWinSpendsATicketPaysOnceAndOpensTheNextStage) {
    OpenPage();
    StartRun();
    EXPECT_FALSE(Shown("Tabs/Build"));
    ServeUntil([] { return Hub().hurdleProceeding; });
    // Neither the clock nor giving up can take a won run away.
    Hub().hTime = 4;
    // The clock set above counts in hundredths, so 4 would run out while the win is still being
    // played out.
    Tap("Room/Retire");
    TakeReward();
    Wait(3);

    EXPECT_EQ(PageState(), "subpage");
    EXPECT_EQ(TextOf("Picker/Stage/Number"), "2");
    EXPECT_THAT(game().platform().LoggedEvents(), testing::Contains("event Hurdle"));
    // The first of the challenge achievements asks for three stages.
    EXPECT_NEAR(game().platform().games.Progress("achieve25"), 100.0 / 3, 0.5);
    Kill();
    WaitForTavern();
    EXPECT_EQ(Data().hTicket, 1);
    EXPECT_EQ(Data().hClearStage, 1);
    EXPECT_EQ(Data().nowCash, 100 + Data().hFirstClearReward);
}

TEST_F(ChallengeTest, TheStaffWinARunByThemselves) {
    OpenPage(
        R"("hTicket": 1, "isGetHurdleDailyReward": true, "guardianLv": {"G001": 1, "G002": 1, "G003": 1})");
    StartRun();
    // Set only after the start, when the total life of the run's guests is known. One hit is then
    // worth all of them together, and the test serves nobody itself.
    for (const char* row : {"G001", "G002", "G003"})
        Data().guardianAtk[row] = EnemyGenerator::instance->allEnemyHp;
    TakeReward();
    EXPECT_EQ(Data().hClearStage, 1);
}

TEST_F(ChallengeTest, FeverRestsThroughARunAndKeepsItsPoints) {
    OpenPage();
    Hub().feverPoint = kFeverGrades[1] * 1.5f;
    WaitUntil([] { return Hub().feverState == 1; });
    StartRun();
    const float points = Hub().feverPoint;
    // During the run the fever is off and the speed is back to 1, but the points must neither grow
    // nor drain, so the same fever resumes afterwards.
    EXPECT_EQ(Data().feverSpeed, 1);
    ServeUntil([] { return Hub().hurdleProceeding; });
    EXPECT_EQ(Hub().feverPoint, points);
    EXPECT_EQ(Hub().feverState, 0);

    TakeReward();
    EXPECT_EQ(Data().hClearStage, 1);
    WaitUntil([] { return Hub().feverState == 1; }, 1);
    EXPECT_EQ(Data().feverSpeed, 2);
}

TEST_F(ChallengeTest, TimeRunsOutAfterTheLimit) {
    // The high H000 level raises the wall's life, so that the clock and not a fall ends the run.
    OpenPage(R"("hTicket": 2, "isGetHurdleDailyReward": true, "hurdleLv": {"H000": 100})");
    StartRun();
    Wait(Data().hTimeLimit - 0.3);
    EXPECT_FALSE(Hub().hurdleProceeding);
    WaitUntil([] { return Hub().hurdleProceeding; }, 0.5);
    EXPECT_EQ(Find("Clock/Time").Get<Label>()->PlainText(), "0.00");
    ServeEveryone();
    ExpectOneDefeat();
}

TEST_F(ChallengeTest, TheWallMendsUpToItsLimitAndFallsAtExactlyNoLife) {
    OpenPage();
    StartRun();
    // Starts half a recovery below the limit: with a limit of 100 and a recovery of 10, life goes
    // from 95 to 100 and not to 105.
    Hub().hLifeValue = Data().hLifeLimit - Data().hLifeRecovery / 2;
    Wait(1.1);
    EXPECT_EQ(Hub().hLifeValue, Data().hLifeLimit);

    // An attack as large as the whole limit brings a full wall to exactly 0, which must already
    // count as lost.
    EnemyGenerator::instance->allEnemyAtk = Data().hLifeLimit;
    WaitUntil([] { return Hub().hLifeValue == 0; });
    EXPECT_TRUE(Hub().hurdleProceeding);
    Tap("Room/Retire");
    ExpectOneDefeat();
}

TEST_F(ChallengeTest, GivingUpRestoresTheDayAsItWas) {
    OpenPage();
    Hub().resoureViewer->SetExpend();
    StartRun();
    EXPECT_TRUE(Hub().screen.battle->visible);
    const int guestsLeft = Data().enemyCount;
    Back();
    EXPECT_EQ(PageState(), "hurdle");
    Press("Room/Retire");
    EXPECT_EQ(Data().enemyCount, guestsLeft);
    ExpectOneDefeat();
    Back();
    EXPECT_TRUE(Tappable("Tabs/Build"));
    EXPECT_EQ(PageState(), "main");
}

TEST_F(ChallengeTest, ARunStartedDuringAStageClearHarmsNeither) {
    OpenPage();
    const int day = Data().stageNum;
    ServeUntil([] { return Hub().clearProceeding; });
    Tap("HurdleMain/Window/Body/Start");
    WaitUntil([] { return Hub().isHurdle && !Hub().hurdleProceeding; });
    EXPECT_EQ(Data().stageNum, day + 1);

    // Guests served in a run must not count for the day, so the stage number stands still until
    // the run is over.
    ServeUntil([] { return !Hub().isHurdle; });
    EXPECT_EQ(Data().hClearStage, 1);
    EXPECT_EQ(Data().stageNum, day + 1);
    ServeUntil([day] { return Data().stageNum == day + 2; });
}

TEST_F(ChallengeTest, AQuickClearTakesTicketsThenGiftsAndOnlyForAStageAlreadyWon) {
    OpenPage(R"("hTicket": 1, "hAdCount": 1, "hClearStage": 1, "isGetHurdleDailyReward": true)");
    Press("Arrows/Next");
    Press("Body/Auto");
    EXPECT_EQ(Data().hCurrentStage, 2);
    EXPECT_EQ(Data().hTicket, 1);

    Press("Arrows/Previous");
    Press("Arrows/Previous");
    // The first round spends the ticket and keeps the gift; the second has no ticket left and
    // takes the gift. The try after the loop finds neither and is refused.
    for (const int giftsLeft : {1, 0}) {
        Press("Body/Auto");
        TakeReward();
        EXPECT_EQ(Data().hTicket, 0);
        EXPECT_EQ(Data().hAdCount, giftsLeft);
        EXPECT_EQ(TicketsShown(), 0);
    }
    Press("Body/Auto");
    Press("Body/Start");
    Wait(2);
    EXPECT_EQ(PageState(), "subpage");
    EXPECT_EQ(Data().nowCash, 100 + 2 * Data().hClearReward);
    EXPECT_EQ(Data().hClearStage, 1);
    EXPECT_EQ(Data().hCurrentStage, 1);
}

TEST_F(ChallengeTest, AnUpgradeCostsItsPriceAndStopsAtTheTop) {
    const HurdleData& life = *HurdleData::GetEntity("H000");
    const int top = HurdleData::GetEntity("H003")->MaxLv;
    OpenPage(fmt::format(R"("isGetHurdleDailyReward": true, "hurdleLv": {{"H000": 2, "H003": {}}})", top));
    Press("Values/Upgrade");
    Press("H000/Buy");
    EXPECT_EQ(Saved("hurdleLv/H000"), "2");

    // The price at level 2 is 1.15 to the power 11, about 4.65, times the base. With three prices
    // in hand, one purchase leaves two.
    const BigAmount price = Calculator::Pow(1.15, 11) * life.UpgradeBase;
    const BigAmount promised = Data().hLifeLimitAfter;
    Data().SetNowGold(price * 3);
    Tap("H000/Buy");
    EXPECT_EQ(Saved("hurdleLv/H000"), "3");
    EXPECT_NEAR((Data().nowGold() / price).ToDouble(), 2, 1e-3);
    EXPECT_EQ(TextOf("Values/Life/Value"), GoldStringChanger::GetGoldString(promised));

    Press("H003/Buy");
    EXPECT_EQ(TextOf("H003/Buy"), Tr("Btn_MaxLV"));
    EXPECT_EQ(PageState(), "popup");
    Press("H003/Info");
    EXPECT_THAT(TextOf("HurdleInfo/Window/Body/Level"), testing::HasSubstr(fmt::format("{0} / {0}", top)));
}

TEST_F(ChallengeTest, MoreTimeIsPaidInJadeThroughTheConfirmationAndReachesTheRun) {
    const HurdleData& time = *HurdleData::GetEntity("H003");
    OpenPage(R"("hTicket": 1, "isGetHurdleDailyReward": true, "hurdleLv": {"H003": 1})");
    // At level 1 the price is the base plus one increase. Exactly that is added to the 100 jade of
    // the save, so 100 must remain after buying.
    Data().GetCash(static_cast<int>(time.UpgradeBase) + time.UpgradeIncrease);
    const float promised = Data().hTimeLimitAfter;
    Press("Values/Upgrade");
    Press("H003/Buy");
    Press("ShopConfirm/Window/Body/Buy");
    EXPECT_EQ(Saved("hurdleLv/H003"), "2");
    EXPECT_EQ(Data().nowCash, 100);

    Back();
    StartRun();
    // hTime is in hundredths of the limit's unit: a promise of 30.5 would start at 3050. The
    // margin of 10 allows for time gone by since the start.
    EXPECT_NEAR(Hub().hTime, promised * 100, 10);
}

}  // namespace
}  // namespace tavern
