/*
 * Plays the daily pond through its UI and checks what it pays, when, and what survives a skip, an
 * exit or a kill. A throw spends its ticket at once, shows its prizes while it runs and pays them
 * when it ends, so the tests take the wallet with Held, read the prizes with Prizes and expect the
 * wallet to become Plus of both. The remaining tests cover buffs, gauges, the odds of the rolls,
 * the turn of the day and play without the clock.
 */
#include <map>

#include "flow/popup_host.h"
#include "game/game_fixture.h"
#include "rewards/daily_reward_obj.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "state/pond_haul.h"
#include "state/pond_limits.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

constexpr int kDay = 24 * 60 * 60;
// A first day with no axes of any kind, so that what a test later finds comes from the pond
// itself.
constexpr const char* kNewcomer =
    R"({"ach_playDayCount": 1, "dailyTicketCount": 0, "dailySilverCount": 0, "dailyGoldCount": 0})";

// All that the pond can pay, by kind.
using Stock = std::map<RewardType, BigAmount>;

class PondTest : public GameTest {
protected:
    // Without guests or facilities, nothing but the pond touches the wallet.
    void StartQuiet(const std::string& save = kNewcomer, GameSetup setup = {}) {
        StartMidGame({.save = save, .without = {"U_A0008"}}, std::move(setup));
    }

    // The half second after the node appears gives it time to settle before the tap.
    void TapWhenReady(const std::string& path) {
        WaitFor(path, 10);
        Wait(0.5);
        Tap(path);
    }

    void OpenForTheDay() {
        TapWhenReady("DailyBtn");
        TapWhenReady("DailyBonus/Window/Body/Get/Button");
    }

    void Throw() { TapWhenReady("Throw/Button"); }

    // The seconds until the throw is over.
    double Finish() {
        // The predicate counts its own calls, and ++frames > 0 is true each time, so only the page
        // state decides. The result is right as long as WaitUntil asks once per frame: 114 calls
        // at 60 frames a second would be 1.9 seconds.
        int frames = 0;
        WaitUntil([&] { return ++frames > 0 && PageState() == "subpage"; }, 10);
        return static_cast<double>(frames) / kFramesPerSecond;
    }

    // The whole text of a node must equal the translation; a notice that only contains it does not
    // count.
    bool Says(const char* key) const {
        return std::ranges::any_of(Ui(), [&](const UiNode& node) { return node.text == Tr(key); });
    }

    // Walks Prize0, Prize1 and so on up to the first that is not shown, so the result keeps the
    // screen's order and is empty before the prizes appear. The amounts come from the objects, not
    // from their rounded or animated text.
    std::vector<DailyPrize> Prizes() const {
        std::vector<DailyPrize> prizes;
        for (int i = 0; Shown(fmt::format("Prize{}", i)); ++i) {
            const auto& obj = *Find(fmt::format("Prize{}", i)).Get<DailyRewardObj>();
            prizes.push_back({obj.rewardType, obj.myAmount});
        }
        return prizes;
    }

    // A snapshot by value, which later payments leave as it was. A test can therefore take it
    // first and compare afterwards.
    static Stock Held() {
        return {{RewardType::gold, Data().nowGold()},
                {RewardType::cash, Data().nowCash},
                {RewardType::ticketAxe, Data().dailyTicketCount},
                {RewardType::silverAxe, Data().dailySilverCount},
                {RewardType::goldAxe, Data().dailyGoldCount}};
    }

    // Works on its own copy of the stock. Prizes of the same kind add up: cash 2 and cash 4 raise
    // cash by 6.
    static Stock Plus(Stock stock, const std::vector<DailyPrize>& prizes) {
        for (const DailyPrize& prize : prizes) stock[prize.rewardType] += prize.amount;
        return stock;
    }

    // A newcomer's first two throws give one prize each and the third gives five. The page is left
    // open with those five on it.
    void SkipToThePerfectThrow() {
        for (int i = 0; i < 3; ++i) {
            Throw();
            TapWhenReady("Skip/Button");
            Finish();
        }
    }
};

TEST_F(PondTest, ANewcomerGetsOneOneAndFivePrizesEachPaidAsShown) {
    StartQuiet();
    TapWhenReady("DailyBtn");
    // The back key must not close the day's bonus: its button is still there to be tapped on the
    // next line.
    Back();
    TapWhenReady("DailyBonus/Window/Body/Get/Button");
    EXPECT_EQ(Data().dailyTicketCount, DailyTicketAllowance());

    // The number of prizes and the length in seconds of each throw when nobody skips.
    for (const auto& [count, seconds] : {std::pair{1u, 1.9}, {1u, 1.9}, {5u, 4.8}}) {
        Stock before = Held();
        Throw();
        // The ticket goes at the throw, the prizes come at its end. Between the two the back key
        // neither leaves the page nor pays anything.
        before[RewardType::ticketAxe] -= 1;
        Back();
        EXPECT_EQ(PageState(), "dailyRewarding");
        EXPECT_EQ(Held(), before);
        EXPECT_NEAR(Finish(), seconds, 0.15);
        ASSERT_EQ(Prizes().size(), count);
        EXPECT_EQ(Held(), Plus(before, Prizes()));
    }

    // With no ticket left the throw is refused with a notice, and the count must not fall below
    // zero.
    Data().dailyTicketCount = 0;
    Throw();
    Wait(0.3);
    EXPECT_TRUE(Says("Daily_Noti_NoTicket"));
    EXPECT_EQ(Data().dailyTicketCount, 0);
    Tap("Foot/Close/Button");
    EXPECT_EQ(PageState(), "main");
}

TEST_F(PondTest, ASkipAtAnyMomentPaysOnceAndNeverHurriesTheNextThrow) {
    StartQuiet();
    OpenForTheDay();
    // While the prize rises, in the air, and while the water trembles.
    for (const auto& [after, rest] : {std::pair{1.2, 0.7}, {0.4, 0.2}, {1.6, 0.6}}) {
        Throw();
        // Taken after the throw, so the ticket is already off and only the prizes are to be added.
        const Stock before = Held();
        Wait(after);
        Tap("Skip/Button");
        EXPECT_NEAR(Finish(), rest, 0.15);
        // Long enough for the part of the throw that was skipped to pay a second time, if it still
        // could.
        Wait(4);
        EXPECT_EQ(Held(), Plus(before, Prizes()));
    }
    EXPECT_EQ(Prizes().size(), 5u);
}

TEST_F(PondTest, LeavingInMidThrowKeepsThePrizes) {
    StartQuiet();
    OpenForTheDay();
    Throw();
    Stock before = Held();
    Wait(1.2);
    // Read before the page closes, since the prizes are found through the shown nodes.
    std::vector<DailyPrize> prizes = Prizes();
    // Closed directly, because the back key does nothing during a throw.
    SubPageHandler::instance->ClosePopup();
    EXPECT_EQ(Held(), Plus(before, prizes));

    TapWhenReady("DailyBtn");
    Throw();
    before = Held();
    Wait(1.2);
    prizes = Prizes();
    // Without a prize on screen the comparison after the restart would hold even if nothing had
    // been paid.
    ASSERT_EQ(prizes.size(), 1u);
    Restart();
    WaitForTavern();
    EXPECT_EQ(Held(), Plus(before, prizes));
}

TEST_F(PondTest, AKillNeitherTakesAThrowBackNorLosesItsPrizesNorPaysThemTwice) {
    StartQuiet();
    OpenForTheDay();
    // The first kill comes in mid-throw, when the prizes are shown but not yet paid. The second
    // comes after they were paid and saved, when loading must not pay them again. Both rounds
    // expect the same sum.
    for (const bool isFinished : {false, true}) {
        Throw();
        const Stock before = Held();
        WaitUntil([this] { return !Prizes().empty(); });
        const std::vector<DailyPrize> prizes = Prizes();
        if (isFinished) {
            Finish();
            Data().SetSaveData(false);
        }
        Kill();
        WaitForTavern();
        EXPECT_EQ(Held(), Plus(before, prizes));
        TapWhenReady("DailyBtn");
        // The page opens straight away, without offering the day's bonus again.
        EXPECT_EQ(PageState(), "subpage");
    }
}

TEST_F(PondTest, ASaveInMidThrowHoldsEveryKindOfPrize) {
    StartQuiet();
    const std::vector<DailyPrize> prizes = {{RewardType::gold, 500},    {RewardType::cash, 2},
                                            {RewardType::cash, 4},      {RewardType::ticketAxe, 3},
                                            {RewardType::silverAxe, 5}, {RewardType::goldAxe, 7}};
    const Stock before = Held();
    // Puts the prizes where a running throw keeps them, since no single roll is sure to hold all
    // five kinds. The two cash prizes must come back as 6 in all.
    PondEscrow::instance->haul = HaulOf(prizes);
    Data().SetSaveData(false);
    Kill();
    WaitForTavern();
    EXPECT_EQ(Held(), Plus(before, prizes));
}

TEST_F(PondTest, BuffsPayOnceOrTwiceMoreUntilThePowderIsGone) {
    StartQuiet();
    OpenForTheDay();
    SkipToThePerfectThrow();
    // Set after the throws, so that exactly two buffs remain for the prizes below.
    Data().dailybuffCount = 2;
    const std::vector<DailyPrize> prizes = Prizes();
    const auto tapPrize = [this](int i) { TapWhenReady(fmt::format("Prize{}/Float/Bubble", i)); };

    for (const int i : {0, 1}) {
        const Stock before = Held();
        // The prize itself is already in the wallet, so only the extra is expected: once its
        // amount for the free buff, twice for the gift. A prize of 50 then reads 100 or 150.
        const BigAmount extra = prizes[i].amount * (i + 1);
        tapPrize(i);
        TapWhenReady(i == 0 ? "Free/Get" : "Gift/Get");
        Wait(2);
        EXPECT_EQ(Held(), Plus(before, {{prizes[i].rewardType, extra}}));
        EXPECT_EQ(TextOf(fmt::format("Prize{}/Float/Amount", i)),
                  GoldStringChanger::GetGoldString(prizes[i].amount + extra));
    }
    EXPECT_FALSE(Shown("Bubble/Buff"));

    const Stock before = Held();
    // A prize that was buffed before is refused for that reason; the untouched third one is
    // refused because the count has run out. Neither may change the wallet.
    tapPrize(0);
    Wait(0.3);
    EXPECT_TRUE(Says("DailyF_Noti_Already"));
    tapPrize(2);
    TapWhenReady("Gift/Get");
    Wait(0.3);
    EXPECT_TRUE(Says("DailyF_Noti_NoCount"));
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(Data().dailybuffCount, 0);
}

TEST_F(PondTest, FullGaugesBecomeJadeAndTheDayBonusStopsAtTheLimit) {
    const int goal = BaseData::Get("Daily_GoldAxe_Goal");
    // Silver starts at its limit, so the day's bonus can add nothing to it. Gold starts short of
    // its goal by exactly the bonus, which fills it to the mark. The 100 tickets must give way to
    // the allowance and not be added to it.
    StartQuiet(fmt::format(
        R"({{"nowCash": 0, "dailyTicketCount": 100, "dailySilverCount": {}, "dailyGoldCount": {}}})",
        kMaxAxePoints, goal - BaseData::Get("Daily_Get_Gold")));
    OpenForTheDay();
    EXPECT_EQ(Data().dailyTicketCount, DailyTicketAllowance());
    for (const char* gauge : {"Head/Silver", "Head/Gold"}) {
        TapWhenReady(gauge);
        TapWhenReady("GetReward/Footer/Close");
    }
    // Silver still holds enough for another payment after the first, while gold is down to zero.
    EXPECT_TRUE(Shown("Head/Silver/RedDot"));
    EXPECT_FALSE(Shown("Head/Gold/RedDot"));
    TapWhenReady("Head/Gold");
    Wait(0.3);
    EXPECT_TRUE(Says("Daily_Noti_NoGoal"));

    // No save is asked for here, so the payments themselves must have reached the disk.
    Kill();
    WaitForTavern();
    EXPECT_EQ(Data().nowCash, BaseData::Get("Daily_SilverAxe_Cash") + BaseData::Get("Daily_GoldAxe_Cash"));
    EXPECT_EQ(Data().dailySilverCount, kMaxAxePoints - BaseData::Get("Daily_SilverAxe_Goal"));
    EXPECT_EQ(Data().dailyGoldCount, 0);
}

TEST_F(PondTest, RollsFollowTheTablesChancesAndRanges) {
    constexpr int kThrows = 5000;
    StartQuiet();
    Data().incGold = 1000;
    std::map<ThrowGrade, double> grades;
    std::map<RewardType, std::vector<BigAmount>> amounts;
    for (int i = 0; i < kThrows; ++i) {
        // Each roll adds 0.02, so the 5000 together make percentages that compare directly with
        // the table.
        grades[RollThrowGrade()] += 100.0 / kThrows;
        const DailyPrize prize = RollDailyPrizes(ThrowGrade::normal).front();
        amounts[prize.rewardType].push_back(prize.amount);
    }
    // Over 5000 rolls the standard deviation of a share is at most about 0.7 points, which makes a
    // margin of 2 nearly three of them.
    EXPECT_NEAR(grades[ThrowGrade::perfect], BaseData::Get("Daily_Reward_Perfect"), 2);
    EXPECT_NEAR(grades[ThrowGrade::good], BaseData::Get("Daily_Reward_Good"), 2);
    // Indexed by the value of RewardType, so the order here must stay that of the enum.
    const char* rows[] = {"Gold", "Cash", "Ticket", "SilverAxe", "GoldAxe"};
    for (const auto& [type, drawn] : amounts) {
        const std::string row = rows[static_cast<int>(type)];
        // Gold is rolled in multiples of incGold, set to 1000 above; the other kinds are plain
        // counts.
        const int unit = type == RewardType::gold ? 1000 : 1;
        EXPECT_NEAR(100.0 * drawn.size() / kThrows, BaseData::Get("Daily_Percent_" + row), 2) << row;
        // Both ends of the range must really be drawn, which also shows that they are inclusive.
        EXPECT_EQ(std::ranges::min(drawn), BaseData::Get("Daily_" + row + "_Min") * unit) << row;
        EXPECT_EQ(std::ranges::max(drawn), BaseData::Get("Daily_" + row + "_Max") * unit) << row;
    }
}

TEST_F(PondTest, OnlyANewDayRefillsTheAllowancesOfEveryFeature) {
    StartQuiet();
    OpenForTheDay();
    const auto allowances = [this] {
        std::map<std::string, std::string> values;
        for (const char* key :
             {"adCashCount", "skillResetCount", "hAdCount", "adGetCardCount", "dailyTicketCount",
              "dailybuffCount", "isGetHurdleDailyReward", "isGetProfileReward", "isGetInvitedReward"})
            values[key] = Saved(key);
        return values;
    };
    const auto full = allowances();
    DataManager& data = Data();
    data.adCashCount = data.skillResetCount = data.hAdCount = data.dailyTicketCount = data.dailybuffCount = 0;
    data.adGetCardCount = {};
    data.isGetHurdleDailyReward = data.isGetProfileReward = data.isGetInvitedReward = true;
    const auto spent = allowances();
    // A value that did not change when spent could not show later whether it was refilled.
    for (const auto& [key, value] : full) EXPECT_NE(spent.at(key), value) << key;

    // The game's day turns at 15:00 UTC, three hours after the test's clock starts.
    Restart(2 * 60 * 60);
    WaitForTavern();
    TapWhenReady("DailyBtn");
    EXPECT_EQ(PageState(), "subpage");
    EXPECT_EQ(allowances(), spent);

    // The first restart led to about 14:00 UTC, still the same day; this one passes 15:00.
    Restart(2 * 60 * 60);
    WaitForTavern();
    OpenForTheDay();
    EXPECT_EQ(allowances(), full);
}

TEST_F(PondTest, WithoutTheClockThePondAndTheSkillResetSaySoAndNoDayBegins) {
    StartQuiet(R"({"dailyTicketCount": 0, "ach_bestStageNum": 500})",
               {.settings = {"network.reachable=false"}});
    EXPECT_TRUE(Data().isOfflineMode);
    // A whole day goes by, yet without the clock the pond must not begin a new one.
    Restart(kDay);
    WaitForTavern();
    TapWhenReady("DailyBtn");
    EXPECT_TRUE(Shown("OfflineMode"));
    EXPECT_FALSE(Shown("DaliyReward"));
    EXPECT_EQ(Data().dailyTicketCount, 0);

    Back();
    TapWhenReady("Skills/Reset");
    EXPECT_TRUE(Shown("OfflineMode"));
    EXPECT_FALSE(Shown("SkillReset"));
}

}  // namespace
}  // namespace tavern
