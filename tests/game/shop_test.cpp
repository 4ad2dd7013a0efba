/*
 * Plays the shop tab, the jade page and the milestone page by taps, and checks prices, payouts,
 * refusals and what survives a kill. Each test begins from a few save keys, walks the UI through
 * the fixture's helpers, then compares texts on screen and fields of Data() with values read from
 * the tables, so that rebalancing a table does not upset it. Timers, counts and stages are also
 * written straight into Data() to reach an edge without waiting for it. Order matters throughout,
 * as a row opens a confirmation and only the confirmation spends jade.
 */
#include <fmt/format.h>

#include "engine/ui/scroll_view.h"
#include "game/game_fixture.h"
#include "production/skill_button.h"
#include "services/free_jade.h"
#include "services/grow_package.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

constexpr int kDaySeconds = 24 * 60 * 60;
constexpr const char* kConfirm = "ShopConfirm/Window/Body/Buy";

// Nobody is hired, so no day is cleared and no jade comes in by itself.
class ShopTest : public GameTest {
protected:
    // The keys are the inside of a JSON object: fmt reads the doubled braces as literal ones, so
    // "nowCash": 0 is saved as {"nowCash": 0}.
    void StartWith(std::string_view keys, GameSetup setup = {}) {
        StartMidGame({.save = fmt::format("{{{}}}", keys)}, std::move(setup));
    }

    // Matches the whole text of a node in the language being played; a notice that merely contains
    // the phrase does not count.
    bool Says(std::string_view key) const { return std::ranges::count(Ui(), Tr(key), &UiNode::text) > 0; }

    // The pause after the tap lets the page settle before the next check. Tests that must look or
    // act right after a tap call Tap instead.
    void Press(std::string_view path) {
        WaitFor(path, 5);
        Tap(path);
        Wait(0.6);
    }

    // Scrolls first, since a row further down the list may be out of reach. Nothing is bought yet:
    // an accepted row opens the confirmation, a refused one does not.
    void Ask(const std::string& row) {
        ScrollTo(row + "/Buy");
        Press(row + "/Buy");
    }

    // Fits only rows that get as far as the confirmation, because Press waits for its button. For
    // a row that is refused outright use Ask.
    void Buy(const std::string& row) {
        Ask(row);
        Press(kConfirm);
    }

    // A failed ASSERT leaves only this helper, not the test that called it. The wait is there
    // because the payout page need not be gone at the moment of Back.
    void ClosePayout() {
        ASSERT_EQ(PageState(), "getReward");
        Back();
        WaitUntil([this] { return PageState() != "getReward"; });
    }

    void OpenJadePage() {
        Press("Tabs/Shop");
        Press("JadeBanner/Open");
    }

    void OpenPass() {
        Press("GrowBtn");
        Wait(1);
    }
};

TEST_F(ShopTest, ALevelIsChargedOnceAfterAskingAndTheTenthDoublesARunningBooster) {
    StartWith(R"("nowCash": 5000, "shopLv": {"S002": 9}, "buildLv": {"E001": 5}, "adGoldTimer": 900)");
    const ShopData& row = *ShopData::GetEntity("S002");
    // Level 10 earns the base plus ten steps, and reaching it doubles the sum. Were the base 50
    // and the step 5, that would be 2 * (50 + 10 * 5) = 200%.
    const int percent = 2 * (row.BaseValue + 10 * row.Value);
    const BigAmount income = Data().incGold;
    Press("Tabs/Shop");
    Ask("S002");
    Press("ShopConfirm/Window/Body/Cancel");
    // Opening the question and cancelling it must cost nothing.
    EXPECT_EQ(Data().nowCash, 5000);
    EXPECT_EQ(TextOf("S002/Effect/Next"), fmt::format("{}%", percent));

    Buy("S002");
    EXPECT_FALSE(Shown("ShopConfirm"));
    EXPECT_EQ(TextOf("S002/Effect/Now"), fmt::format("{}%", percent));
    EXPECT_FLOAT_EQ(Data().adBonusGold, percent / 100.0f);
    // The saved adGoldTimer keeps the booster running, so the purchase has to show in the income
    // at once. The new level brings its own step as well as the doubling, hence more than twice.
    EXPECT_GT(Data().incGold, income * 2);

    Wait(1.5);
    Kill();
    WaitForTavern();
    EXPECT_EQ(SavedNumber("shopLv/S002"), 10);
    // The price grows with the level owned before the purchase, here 9. With a base of 10 and an
    // increase of 5 it would be 10 + 9 * 5 = 55, leaving 4945; a second charge would show here.
    EXPECT_EQ(Data().nowCash, 5000 - row.UpgradeBase - 9 * row.UpgradeIncrease);
}

TEST_F(ShopTest, AFullRowAndAnUnlearnedSkillAreRefused) {
    // Starting at the table's own MaxLv keeps the row full even if the cap is changed.
    StartWith(
        fmt::format(R"("nowCash": 5000, "shopLv": {{"S004": {}}})", ShopData::GetEntity("S004")->MaxLv));
    Press("Tabs/Shop");
    Ask("S004");
    EXPECT_TRUE(Says("Noti_FullLv"));
    EXPECT_EQ(TextOf("S004/Buy"), Tr("Btn_MaxLV"));
    EXPECT_FALSE(Shown("S004/Effect/Next"));

    // Tries both sides of the limit: one stage short is refused, the exact opening stage is
    // accepted. The tab stays open in between, so the row has to look at the stage on each tap.
    Data().ach_bestStageNum = SkillOpenStage(3) - 1;
    Ask("S011");
    EXPECT_FALSE(Shown("ShopConfirm"));
    ++Data().ach_bestStageNum;
    Ask("S011");
    EXPECT_TRUE(Shown("ShopConfirm"));
}

TEST_F(ShopTest, EveryRowExplainsItself) {
    StartMidGame();
    Press("Tabs/Shop");
    // Going through the table means that a new row without a flavor text fails here, under its own
    // name. Back closes the explanation so that the next row can be reached.
    for (const ShopData& row : ShopData::All()) {
        ScrollTo(row.name + "/Buy");
        Press(row.name + "/Info");
        EXPECT_TRUE(Says(row.name + "_Flavor")) << row.name;
        Back();
    }
}

TEST_F(ShopTest, OnlyARunningSkillGainsAtOnce) {
    // Skills 1 and 3 are running and skill 2 is not, which gives the three purchases below their
    // different results.
    StartWith(R"("nowCash": 5000, "ach_bestStageNum": 9000, "skillonTimer1": 500, "skillonTimer3": 500)");
    Press("Tabs/Shop");
    Ask("S008");
    // Read only once the confirmation is up, because the timer goes on falling while it opens. The
    // bare Tap and the tolerance of 1 leave room for a single tick.
    const int left = Data().skillonTimer1;
    Tap(kConfirm);
    EXPECT_NEAR(Data().skillonTimer1, left + ShopData::GetEntity("S008")->Value, 1);
    Buy("S009");
    // The skill behind S009 is idle, so its multiplier stays at the neutral 1 although the level
    // was bought.
    EXPECT_EQ(Data().skillproductMulty, 1);
    Buy("S010");
    EXPECT_NEAR(Data().skillAllBuildMulty, Data().ShopValue("S010") / 100.0, 1e-6);
}

TEST_F(ShopTest, APackIsWorthTheIncomeWhenTheTabOpened) {
    StartWith(R"("buildLv": {"E001": 5})");
    Press("Tabs/Shop");
    // Taken right after the tab opens, before the income is changed. With an income of 10 and a
    // Value of 100 the row must go on promising 1000 until the tab is opened again.
    const BigAmount worth = Data().incGold * ShopData::GetEntity("S000")->Value;
    // Raises the income behind the open tab; the new multiplier reaches incGold through
    // RenewIncomes.
    Data().SetAllBuildMulty(3);
    Data().RenewIncomes();
    Wait(0.2);
    EXPECT_EQ(TextOf("S000/Details/Gain"), GoldStringChanger::GetGoldString(worth));
    Press("Tabs/Build");
    Press("Tabs/Shop");
    EXPECT_NE(TextOf("S000/Details/Gain"), GoldStringChanger::GetGoldString(worth));
}

TEST_F(ShopTest, AShortageOffersTheGiftAndThePackCanThenBeBought) {
    const ShopData& pack = *ShopData::GetEntity("S000");
    // One jade short of the price, the nearest balance that must still be refused.
    StartWith(fmt::format(R"("nowCash": {})", pack.UpgradeBase - 1));
    Press("Tabs/Shop");
    Buy("S000");
    EXPECT_EQ(PageState(), "noCashPopup");
    EXPECT_EQ(Data().nowCash, pack.UpgradeBase - 1);

    Press("NoCash/FreeJade/Take/Ready");
    ClosePayout();
    EXPECT_TRUE(Shown("NoCash/FreeJade/Take/Waiting"));
    // Back takes away only the shortage popup. The confirmation below it is still open, so it can
    // be pressed again without asking anew.
    Back();
    Press(kConfirm);
    // The balance was the price less one; the gift is added and the price taken, which leaves the
    // gift less one. For a price of 20 and a gift of 30: 19 + 30 - 20 = 29.
    EXPECT_EQ(Data().nowCash, BaseData::Get("CashRewardFree") - 1);
    // Without any income a pack holds its bare value.
    EXPECT_EQ(Data().nowGold(), BigAmount(pack.Value));

    // One gift in two places: the jade page counts down the same pouch.
    Back();
    Press("JadeBanner/Open");
    Press("Goods/FreeJade/Take/Waiting");
    EXPECT_TRUE(Says("Noti_AdCashTime"));
    // The same balance as before shows that tapping the waiting pouch paid nothing.
    EXPECT_EQ(Data().nowCash, BaseData::Get("CashRewardFree") - 1);
}

TEST_F(ShopTest, TheShortcutLeadsFromARefusalToTheWaysToJade) {
    StartWith(R"("nowCash": 0)");
    Press("Tabs/Shop");
    Ask("S000");
    // The shortcut is absent until a purchase has failed for want of jade.
    EXPECT_FALSE(Shown("GetJade"));
    Press(kConfirm);
    Press("NoCash/Buttons/Close");
    Press("GetJade/Button");
    Wait(1);
    EXPECT_FALSE(Shown("ShopConfirm"));
    // The reference is read again after the page has been left and reopened, so it relies on the
    // page keeping the same view.
    const ScrollView& list = *Find("Goods/List").Get<ScrollView>();
    // Coming by the shortcut the list starts scrolled to the sources; coming by the banner,
    // further down, it must start at the top again.
    EXPECT_EQ(list.Offset(), CashPopup::kSourcesOffset);

    Back();
    ScrollTo("JadeBanner/Open");
    Press("JadeBanner/Open");
    EXPECT_EQ(list.Offset(), 0);
}

TEST_F(ShopTest, TheGiftCoolsDownRunsOutAndComesBackOnlyWithANewDay) {
    const int gift = BaseData::Get("CashRewardFree");
    StartWith(R"("nowCash": 0)");
    // Two takes allow one gift that ends in a cooldown and one that uses up the day.
    Data().adCashCount = 2;
    OpenJadePage();
    Press("Take/Ready");
    ClosePayout();
    EXPECT_NEAR(Data().adCashTimer, BaseData::Get("CashAdTime"), 5);
    EXPECT_FALSE(Shown("JadeBanner/Open/GiftDot"));
    Press("Take/Waiting");
    EXPECT_TRUE(Says("Noti_AdCashTime"));
    EXPECT_EQ(Data().nowCash, gift);

    Data().adCashTimer = 2;
    WaitFor("Take/Ready", 4);
    EXPECT_TRUE(Shown("JadeBanner/Open/GiftDot"));
    Press("Take/Ready");
    // Killed while the second payout is still on screen: the gift has to be in the save before the
    // player closes the page.
    Kill();
    WaitForTavern();
    EXPECT_EQ(Data().nowCash, 2 * gift);
    EXPECT_EQ(Data().adCashCount, 0);
    // With the cooldown gone, only the empty count can still hold the gift back, so the tile must
    // say done and not waiting.
    Data().adCashTimer = 0;
    OpenJadePage();
    Press("Take/Done");
    EXPECT_TRUE(Says("Noti_NotToday"));

    Restart(kDaySeconds);
    WaitForTavern();
    EXPECT_EQ(Data().adCashCount, BaseData::Get("CashAdCountMax"));
}

TEST_F(ShopTest, InArabicOnlyTheJadePageTurnsTheTakesLeftAround) {
    StartWith(R"("nowCash": 0)", {.language = "ar"});
    // Both tiles are made of the same two parts in opposite order. With 3 of 5 takes left, the
    // jade page has "3/5" before the caption and the popup has it after.
    const std::string count = fmt::format("{}/{}", Data().adCashCount, Data().adCashCountMax);
    OpenJadePage();
    EXPECT_EQ(TextOf("Goods/FreeJade/Count"), count + " " + Tr("Cash_AdCount"));
    Data().CallNoCashPopup();
    Wait(0.6);
    EXPECT_EQ(TextOf("NoCash/FreeJade/Count"), Tr("Cash_AdCount") + " " + count);
}

TEST_F(ShopTest, AskingForTheGiftClearsAWaitBelowZeroEvenWhenTheRequestIsDropped) {
    StartWith(R"("nowCash": 0)");
    OpenJadePage();
    // Just after the clock's tick, which would clear it by itself.
    Data().adCashTimer = 1;
    WaitFor("Take/Ready", 2);
    Data().adCashTimer = -40;
    // Another offer's request holds the hub.
    SDKManager::instance->isAdProcessing = true;
    // A bare Tap, since the pause in Press would let the clock tick and clear the timer, and the
    // next check would then prove nothing about the tap.
    Tap("Take/Ready");
    EXPECT_EQ(Data().adCashTimer, 0);
    SDKManager::instance->isAdProcessing = false;
    // Had the request been put off instead of dropped, it would be granted in this time and the
    // count would fall.
    Wait(0.2);
    EXPECT_EQ(Data().adCashCount, Data().adCashCountMax);
}

TEST_F(ShopTest, AGrantThatFindsNoTakeLeftStillRedrawsBothTiles) {
    StartWith(R"("nowCash": 0)");
    OpenJadePage();
    Data().CallNoCashPopup();
    Wait(0.6);
    ASSERT_TRUE(Shown("NoCash/FreeJade/Take/Ready"));
    // The grant does not arrive within this call, which leaves room to empty the count before it
    // does.
    SDKManager::instance->CallRewardAD(*Find("Cash").Get<CashPopup>(), "FreeCash");
    // The day's takes ran out while the request was on its way.
    Data().adCashCount = 0;
    Wait(0.2);
    EXPECT_TRUE(Shown("NoCash/FreeJade/Take/Done"));
    EXPECT_FALSE(Shown("NoCash/FreeJade/Take/Ready"));
    EXPECT_TRUE(Shown("Goods/FreeJade/Take/Done"));
    EXPECT_EQ(Data().nowCash, 0);
}

TEST_F(ShopTest, WithoutANetworkEachPageSaysSo) {
    StartWith(R"("nowCash": 0, "ach_bestStageNum": 100)", {.settings = {"network.reachable=false"}});
    OpenJadePage();
    Press("NoNetwork/Retry");
    EXPECT_TRUE(Says("Cash_NoWifi"));
    EXPECT_FALSE(Shown("Take/Ready"));
    Back();

    Buy("S000");
    // Offline a shortage ends in a plain notice and not in the popup with the gift, which online
    // is called noCashPopup.
    EXPECT_EQ(PageState(), "endPopup");
    EXPECT_TRUE(Says("Noti_NoCash"));
    Back();

    OpenPass();
    EXPECT_TRUE(Says("Cash_NoWifi"));
    EXPECT_FALSE(Tappable("Grow01/Free"));
}

TEST_F(ShopTest, AMilestonePaysEachTrackOnceEvenAcrossAKill) {
    const GrowPurchaseData& first = *GrowPurchaseData::GetEntity(0);
    // The stage is exactly the first milestone's Day, so that one is due and the second is not.
    StartWith(fmt::format(R"("nowCash": 0, "ach_bestStageNum": {})", first.Day));
    OpenPass();
    Press("Grow02/Free");
    EXPECT_TRUE(Says("Grow_Noti_DAY"));
    // Killed straight after the tap, with no pause to save in, so the payment and its mark must be
    // stored by the tap itself.
    Tap("Grow01/Normal");
    Kill();
    WaitForTavern();
    EXPECT_EQ(Data().nowCash, first.Normal);

    OpenPass();
    Press("Grow01/Normal");
    EXPECT_TRUE(Says("Grow_Noti_Already"));
    // Tracks are kept apart: having taken Normal must not use up the other two.
    for (const char* track : {"Grow01/Free", "Grow01/Premium"}) {
        Press(track);
        ClosePayout();
    }
    EXPECT_EQ(Data().nowCash, first.Free + first.Normal + first.Premium);
    // The dot outlasts the last claim while the page is open and goes once the page is left.
    EXPECT_TRUE(Shown("GrowBtn/RedDot"));
    Back();
    EXPECT_FALSE(Shown("GrowBtn/RedDot"));
}

TEST_F(ShopTest, TheAdvancedPageOpensPastItsDayAndComesFirstOnceTheNormalOneIsPicked) {
    StartWith(fmt::format(R"("ach_bestStageNum": {})", GrowPackage::kLastNormalStage));
    // Marks the normal milestones as picked except Index 5, and leaves the advanced ones unpicked.
    // Widgets count from one, so the row left over is Grow06.
    for (const GrowPurchaseData& row : GrowPurchaseData::All())
        Data().growOpen[row.Day].fill(row.IsNormal && row.Index != 5);
    OpenPass();
    EXPECT_TRUE(Tappable("Grow06/Free"));
    EXPECT_FALSE(Tappable("Grow04/Free"));
    // At kLastNormalStage itself the advanced page is still locked; a single stage more opens it.
    Press("Body/Next");
    EXPECT_TRUE(Says("Noti_CardLock"));

    ++Data().ach_bestStageNum;
    Press("Body/Next");
    EXPECT_TRUE(Tappable("Grow18/Free"));
    // The unpicked Grow06 lies on the page before, so the dot has to point back to it. For the
    // same reason the page next opens on the normal half.
    EXPECT_TRUE(Shown("Body/Previous/RedDot"));
    Back();
    OpenPass();
    EXPECT_TRUE(Says("Grow_Context"));

    Back();
    // Picking the last normal milestone is what makes the advanced half come first.
    Data().growOpen[GrowPurchaseData::GetEntity(5)->Day].fill(true);
    OpenPass();
    EXPECT_TRUE(Says("Grow2_Context"));
}

}  // namespace
}  // namespace tavern
