/*
 * Plays through the flying gifts, the earnings of an absence and the boosters, and checks what
 * reaches the wallet, the jade and the timers. The tests start from a prepared save, set single
 * fields through Data() and Hub() where waiting would take too long, and otherwise tap like a
 * player. For an absence the order is fixed: Restart or Away moves the clock, ComeBack waits for
 * the page and reads the offer, and only then is a way out taken. Income goes on while pages are
 * open, so many sums are compared with a tolerance.
 */
#include "flow/game_manager.h"
#include "flow/tuto_finger.h"
#include "game/game_fixture.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"
#include "widgets/words.h"

namespace tavern {
namespace {

constexpr int kThreeHours = 3 * kSecondsPerHour;

class GiftsTest : public GameTest {
protected:
    static double Hotteok() { return Data().nowGold().ToDouble(); }

    // Without guests or facilities, nothing but a gift touches the wallet.
    void StartQuiet(const std::string& save = {}) { StartMidGame({.save = save, .without = {"U_A0008"}}); }

    // Takes at least half a second of game time, which counts in tests that compare timers.
    void TapWhenReady(std::string_view path) {
        WaitFor(path);
        Wait(0.4);
        Tap(path);
        Wait(0.1);
    }

    // The whole text of a node must equal the translation; a longer text that contains it does not
    // count.
    bool Says(std::string_view key) const {
        return std::ranges::any_of(Ui(), [&](const UiNode& node) { return node.text == Tr(key); });
    }
};

class FlyingGiftTest : public GiftsTest {
protected:
    void WaitForSpirit() {
        WaitUntil([this] { return Shown("RewardObj"); }, Hub().rewardAppearTime + 10);
    }

    // What one gift pays a tavern without income.
    static double Gift() { return BaseData::Get("ADP_GoldTime") * 5 * Hub().adRewardMultiple; }
};

TEST_F(FlyingGiftTest, LeftAloneItCollectsItselfOnceAfterEightSeconds) {
    StartQuiet();
    Hub().isRewardCash = false;
    // Driver's own wait returns false when time runs out, where the fixture's throws. Here running
    // out is the wanted result: no gift until three seconds before it is due.
    EXPECT_FALSE(Driver::WaitUntil([this] { return Shown("RewardObj"); }, Hub().rewardAppearTime - 3));
    WaitForSpirit();
    EXPECT_TRUE(Hub().tutoFinger->IsOn());
    // 7.8 seconds here and 0.4 below enclose the eighth second, at which the gift collects itself.
    Wait(7.8);
    EXPECT_TRUE(Shown("RewardAuto"));
    EXPECT_EQ(Hotteok(), 0);

    Wait(0.4);
    EXPECT_EQ(PageState(), "getReward");
    EXPECT_FALSE(Shown("RewardObj"));
    EXPECT_FALSE(Hub().tutoFinger->IsOn());
    // Long enough for a second payment to show up, as the wallet must hold exactly one gift.
    Wait(12);
    EXPECT_FALSE(Shown("RewardAuto"));
    EXPECT_EQ(Hotteok(), Gift());
    EXPECT_EQ(Data().ach_touchRewardAd, 1);
    EXPECT_EQ(Data().ach_watchRewardAd, 1);
}

TEST_F(FlyingGiftTest, CaughtEarlyOrUnderTheBannerItPaysOnlyThroughItsOffer) {
    StartQuiet();
    Hub().isRewardCash = false;
    // The first round catches the gift early and takes the offer by its button; the second catches
    // it just before the eighth second and leaves by the back key. Both pay once, so the wallet
    // holds one gift after the first round and two after the second.
    for (int caught = 1; const double after : {3.0, 7.7}) {
        WaitForSpirit();
        Wait(after);
        Tap("RewardObj/Touch");
        EXPECT_FALSE(Tappable("RewardAD/Window/Body/Take"));
        // This runs well past the eighth second, so a gift that still collected itself after being
        // caught would show in the wallet.
        Wait(10);
        EXPECT_EQ(PageState(), "rewardAD");
        EXPECT_EQ(Hotteok(), Gift() * (caught - 1));

        caught == 1 ? Tap("Body/Take") : Back();
        Wait(10);
        EXPECT_EQ(PageState(), "main");
        EXPECT_EQ(Hotteok(), Gift() * caught);
        // The increment readies the number for the next round; EXPECT_EQ evaluates its arguments
        // once.
        EXPECT_EQ(Data().ach_touchRewardAd, caught++);
    }
}

TEST_F(FlyingGiftTest, TheFirstWaitsToBeCaughtAndAnOfferKeepsItsKind) {
    StartQuiet(R"({"nowCash": 0})");
    Hub().NewSpawnRewardObj();
    // Twice the eight seconds after which other gifts collect themselves. This one stays, then
    // goes between 16.5 and 17.5 seconds without paying.
    Wait(16.5);
    EXPECT_TRUE(Shown("RewardObj"));
    Wait(1);
    EXPECT_FALSE(Shown("RewardObj"));
    EXPECT_EQ(Hotteok(), 0);

    Hub().NewSpawnRewardObj();
    Wait(4);
    // The flag is false only while the gift is touched and is turned back before the offer is
    // taken. The pay must still be jade, so the kind is settled by the touch.
    Hub().isAdRewardGold = false;
    Tap("RewardObj/Touch");
    Hub().isAdRewardGold = true;
    TapWhenReady("Body/Take");
    EXPECT_EQ(Data().nowCash, BaseData::Get("ADP_Cash") * Hub().adRewardMultiple);
}

class WelcomeBackTest : public GiftsTest {
protected:
    // Answers the hotteok on offer.
    double ComeBack() {
        WaitForTavern();
        WaitUntil([this] { return PageState() == "welcomeBack"; }, 2);
        return Data().offlineGold.ToDouble();
    }

    // What the facilities and the guests may add while a test taps its way through the pages.
    static double Trickle() { return 30 * std::max(Data().incGold.ToDouble(), 1.0); }
};

struct WayOut {
    const char* name;
    // On the choice; without one the page's own button is taken.
    const char* button;
    // How often the offered earnings must reach the wallet. The test also takes a 5 to mean the
    // way that costs jade.
    int multiple;
    // What is left of the gold booster when the player leaves.
    int boosterSeconds;
};

class WayOutTest : public WelcomeBackTest, public testing::WithParamInterface<WayOut> {};

TEST_P(WayOutTest, PaysThreeHoursAwayOnce) {
    const WayOut way = GetParam();
    StartMidGame({.save = R"({"nowCash": 500, "buildLv": {"E001": 10}})"});
    const double income = Data().incGold.ToDouble();
    Data().adGoldTimer = way.boosterSeconds;
    Restart(kThreeHours);
    const double earned = ComeBack();
    EXPECT_NEAR(Data().offlineTime, kThreeHours, 5);
    const int paidSeconds = std::min(Data().offlineTime, Data().GetOfflineTime());
    // The plain income of the boosted seconds is already in paidSeconds, so only the extra share
    // is added. With a bonus of 2, three paid hours and 1800 boosted seconds count as 10800 + 1800
    // = 12600 seconds.
    const double seconds = paidSeconds + way.boosterSeconds * (Data().GetAdGoldBonus() - 1);
    // The booster ticks once as the tavern opens.
    EXPECT_NEAR(earned, income * seconds * Data().GetOfflineEffect(), income);
    EXPECT_EQ(TextOf("Plain/Value"), GoldStringChanger::GetGoldString(Data().offlineGold));

    const double before = Hotteok();
    // The back key must not close the page while the earnings are unclaimed; the taps that follow
    // need it open.
    Back();
    if (way.button) {
        TapWhenReady("Body/Choose");
        Back();
        EXPECT_EQ(PageState(), "welcomeBackBonus");
    }
    TapWhenReady(way.button ? way.button : "Body/Double");
    Back();
    EXPECT_EQ(PageState(), "main");

    // Reading the wallet after a kill shows that the payment was saved, and the main page coming
    // up shows that the earnings are not offered again.
    Kill();
    WaitForTavern();
    Wait(1);
    EXPECT_EQ(PageState(), "main");
    EXPECT_NEAR(Hotteok() - before, earned * way.multiple, Trickle());
    EXPECT_EQ(Data().nowCash, 500 - (way.multiple == 5 ? BaseData::Get("Bonus_Welcome") : 0));
}

INSTANTIATE_TEST_SUITE_P(WelcomeBack, WayOutTest,
                         testing::Values(WayOut{"Doubled", nullptr, 2, 0},
                                         WayOut{"Plain", "Body/Plain", 1, 1800},
                                         WayOut{"SecondHelping", "Gift/Take", 2, 1800},
                                         WayOut{"ForJade", "Feast/Take", 5, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(WelcomeBackTest, EarningsLeftOnThePageAreKeptOnce) {
    StartMidGame();
    // Two ways to go without choosing: an ordinary restart, and a kill straight after a save.
    const std::function<void()> departures[] = {[this] { Restart(); },
                                                [this] {
                                                    Data().SetSaveData(false);
                                                    Kill();
                                                }};
    for (const auto& leave : departures) {
        Restart(kThreeHours);
        // The offer and the wallet are added in two statements because ComeBack has to finish
        // first; within one expression the order of the two calls would be open.
        double owed = ComeBack();
        owed += Hotteok();
        leave();
        WaitForTavern();
        Wait(1);
        EXPECT_EQ(PageState(), "main");
        EXPECT_NEAR(Hotteok(), owed, Trickle());
    }

    // A glance at another window costs neither the choice nor pays twice.
    Restart(kThreeHours);
    // Doubled because this round ends with Body/Double.
    double owed = 2 * ComeBack();
    owed += Hotteok();
    Away(5);
    TapWhenReady("Body/Double");
    Restart();
    WaitForTavern();
    EXPECT_NEAR(Hotteok(), owed, Trickle());
}

TEST_F(WelcomeBackTest, TooLittleJadeLeavesTheChoiceOpen) {
    StartMidGame({.save = R"({"nowCash": 1})"});
    Restart(kThreeHours);
    const double earned = ComeBack();
    TapWhenReady("Body/Choose");
    TapWhenReady("Feast/Take");
    // The refusal opens above the choice, which stays in place with jade and earnings untouched.
    EXPECT_EQ(PageState(), "noCashPopup");
    EXPECT_TRUE(Shown("BonusPopup"));
    EXPECT_EQ(Data().nowCash, 1);
    EXPECT_EQ(Data().offlineGold.ToDouble(), earned);

    // The way to more jade leads back to the earnings.
    Back();
    TapWhenReady("BonusPopup/Window/Body/Balance/GetJade/Button");
    WaitFor("Take/Ready");
    Back();
    EXPECT_EQ(PageState(), "welcomeBack");
    TapWhenReady("Body/Choose");
    EXPECT_FALSE(Shown("BonusPopup/Window/Body/Balance/GetJade"));
    EXPECT_EQ(Data().offlineGold.ToDouble(), earned);
}

TEST_F(WelcomeBackTest, OnlyALongAbsenceRestartsThroughTheTitle) {
    StartMidGame();
    // One second short of the limit, neither the scene nor the page may change during the next two
    // seconds.
    Away(Data().offlinePopTime - 1);
    EXPECT_FALSE(Driver::WaitUntil([this] { return Scene() != kMainScene || PageState() != "main"; }, 2));

    Away(kThreeHours);
    WaitUntil([this] { return Scene() == kTitleScene; }, 1);
    EXPECT_GT(ComeBack(), 0);
}

TEST_F(WelcomeBackTest, AClockSetBackPaysNothingAndBreaksNothing) {
    StartMidGame({.save = R"({"adGoldTimer": 600})"});
    const int days = Data().ach_playDayCount;
    // Thirty hours back across a restart, then three more during a pause, so both ways of
    // returning meet a negative absence.
    Restart(-10 * kThreeHours);
    WaitForTavern();
    Away(-kThreeHours);
    Wait(2);
    EXPECT_EQ(PageState(), "main");
    EXPECT_NEAR(Hotteok(), 0, Trickle());
    // Accepts 590 to 600: the booster may lose the seconds played but must not gain any from the
    // clock.
    EXPECT_NEAR(Data().adGoldTimer, 595, 5);
    EXPECT_EQ(Data().ach_playDayCount, days);

    // The clock is now still about 27 hours behind the first start, yet six hours away pay again.
    // The absence is measured from the last departure and not from the latest time ever seen.
    Restart(2 * kThreeHours);
    EXPECT_GT(ComeBack(), 0);
}

// The top bar learns at once what the time away left of a booster, and not at its next whole minute.
TEST_F(WelcomeBackTest, TheTopBarShowsTheBoosterAsTheAbsenceLeftIt) {
    StartMidGame();
    const std::string idle = TextOf("GoldBooster/Text");
    // Three hours away use up the half hour, so the idle text returns, while ten hours leave about
    // seven on display.
    for (const int left : {30 * kSecondsPerMinute, 10 * kSecondsPerHour}) {
        Data().adGoldTimer = left;
        Restart(kThreeHours);
        ComeBack();
        const int now = Data().adGoldTimer;
        EXPECT_NEAR(now, std::max(left - Data().offlineTime, 0), 2);
        EXPECT_EQ(TextOf("GoldBooster/Text"), now > 0 ? GoldStringChanger::GetTimeString(now) : idle);
        EXPECT_EQ(Shown("GoldBooster/Glow"), now <= 0);
        Wait(1);
        EXPECT_EQ(TextOf("GoldBooster/Text"), now > 0 ? GoldStringChanger::GetTimeString(now - 1) : idle);
        // Settles the earnings so that the next round begins from the main page.
        TapWhenReady("Body/Double");
        Back();
    }
}

// Short pauses play on by the game's clock, so they are not counted again by the next long absence.
TEST_F(WelcomeBackTest, ShortPausesAreNotPaidAgainByALongAbsence) {
    StartMidGame({.save = R"({"adGoldTimer": 3000})"});
    const int days = Data().ach_playDayCount;
    // A late clock would begin the next day late.
    const auto ahead = [this] { return SDKManager::instance->GetTime() - Now().AddHours(9); };
    const auto aheadAtFirst = ahead();
    Away(60);
    Away(120);
    EXPECT_NEAR(ahead(), aheadAtFirst, 1);
    const int left = Data().adGoldTimer;
    EXPECT_NEAR(left, 3000, 5);
    // The two pauses before add up to 180 seconds. Counted again they would make this absence 361
    // seconds instead of 181.
    Away(181);
    ComeBack();
    EXPECT_EQ(Data().offlineTime, 181);
    EXPECT_THAT(TextOf("Body/Timer"), testing::HasSubstr(GoldStringChanger::GetTimeString(181)));
    // The 1 is the tick as the tavern opens: a booster of 2999 must come back as 2817.
    EXPECT_EQ(left - 1 - Data().adGoldTimer, 181);
    EXPECT_EQ(Data().ach_playDayCount, days);
}

TEST_F(GiftsTest, EachBoosterRaisesItsOwnSideUpToTheLimit) {
    StartQuiet(R"({"buildLv": {"E001": 10}})");
    const double income = Data().incGold.ToDouble();
    const double power = Data().GetGuardianAllAtk().ToDouble();
    const int granted = BaseData::Get("AdBoosterTime");

    TapWhenReady("AtkBooster");
    TapWhenReady("Body/Boost");
    EXPECT_NEAR(Data().adAtkTimer, granted, 1);
    EXPECT_EQ(TextOf("Timer/Gauge"), GoldStringChanger::GetTimeString(Data().adAtkTimer));
    EXPECT_NEAR(Data().GetGuardianAllAtk().ToDouble(), power * Data().GetAdAtkBonus(), 0.01);
    EXPECT_EQ(Data().incGold.ToDouble(), income);
    Back();

    TapWhenReady("GoldBooster");
    // One second below ten hours the boost is still granted in full, as the sum after the restart
    // shows; the next one is refused.
    Data().adGoldTimer = 35'999;
    TapWhenReady("Body/Boost");
    EXPECT_NEAR(Data().incGold.ToDouble(), income * Data().GetAdGoldBonus(), 0.01);
    TapWhenReady("Body/Boost");
    EXPECT_TRUE(Says("Noti_MaxTime"));

    Wait(1.5);
    Kill();
    WaitForTavern();
    EXPECT_NEAR(Data().adGoldTimer, 35'999 + granted, 6);
    // One for each boost granted; the refused one does not count.
    EXPECT_EQ(Data().adRewardCount, 2);
}

TEST_F(GiftsTest, EveryFifthBoostEarnsJadeAndThreeRewardsWait) {
    StartQuiet(R"({"nowCash": 0, "adRewardCount": 4})");
    TapWhenReady("GoldBooster");
    TapWhenReady("Reward/Claim");
    EXPECT_TRUE(Says("Noti_NoReward"));

    for (int boost = 0; boost < 12; ++boost) {
        // Emptied each time so that the time limit does not refuse the boost.
        Data().adGoldTimer = 0;
        TapWhenReady("Body/Boost");
    }
    // Starting from 4, twelve boosts would make 16, but the count stops at 15, three rewards of
    // five. One claim takes five off and leaves the 10 checked below.
    EXPECT_THAT(TextOf("Reward/Name"), testing::HasSubstr("(15/5)"));
    Tap("Reward/Claim");
    Kill();
    WaitForTavern();
    EXPECT_EQ(Data().nowCash, 7);
    EXPECT_EQ(Data().adRewardCount, 10);
}

}  // namespace
}  // namespace tavern
