/*
 * Follows a rebirth from the offer through its confirmations and effect to the new life and the
 * popup that pays the lotus, then checks the upgrades bought with it. OpenTab starts a game at a
 * chosen day, Confirm accepts the offer and returns what it should pay, and the tests collect at
 * RebirthCount. The points stay pending, with isRebirthStart set, until that popup's button is
 * tapped, so kills, story scenes and popups on top are tried in between. The last tests compare
 * costs, effects and descriptions with the tables.
 */
#include <fmt/format.h>

#include <cmath>

#include "cards/rebirth_terms.h"
#include "defence/enemy_generator.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "game/game_fixture.h"
#include "production/buy_row.h"
#include "state/calculator.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"
#include "tables/table_store.h"
#include "widgets/words.h"

namespace tavern {
namespace {

using testing::HasSubstr;

class RebirthTest : public GameTest {
protected:
    // The lotus in hand before a rebirth. Being neither zero nor a likely prize, it shows at once
    // whether points were added or replaced.
    static constexpr double kHeld = 7;

    // The tests call FirstDay and Row before any game starts, so the tables must be loaded by
    // then.
    RebirthTest() { TableStore::LoadShipped(); }

    static int FirstDay() { return BaseData::Get("RebirthPossbleSt"); }
    static const RebirthData& Row(std::string_view name) { return *RebirthData::GetEntity(name); }

    // Nobody is strong enough to finish a day this late, so the offer stands still.
    void OpenTab(int day, int rebirths = 0, std::string_view moreKeys = {}) {
        // The doubled braces are literal ones for fmt. The extra keys are pasted in as they are
        // behind the last entry, so a text that is not empty must begin with a comma.
        StartMidGame({.save = fmt::format(R"({{"stageNum": {0}, "ach_bestStageNum": {0}, "nowCash": 40,
                          "ach_rebirthCount": {1}, "nowRebirthPoint": {2}, "buildLv": {{"E001": 9}}{3}}})",
                                          day, rebirths, kHeld, moreKeys),
                      .hotteok = 1e9});
        Press("Tabs/Rebirth");
    }

    void Press(std::string_view path) {
        WaitFor(path);
        Tap(path);
    }

    // Answers the lotus that the rebirth is worth.
    double Confirm() {
        // Read before the taps, while the old life still sets the value. The offer and its bonus
        // of a fifth are rounded up separately: 12.3 gives 13 + 3 = 16, where rounding the sum
        // would give 15.
        const double offer = Data().GetRebirthPoint(false, false);
        Press("Offer/Begin");
        Press("Rebirth/Window/Body/Confirm");
        Press("RebirthAD/Window/Body/Confirm");
        WaitUntil([this] { return Shown("RebirthFX"); });
        return std::ceil(offer) + std::ceil(offer / 5);
    }

    void WaitForNewLife() {
        WaitUntil([this] { return Shown("RebirthCount"); });
    }
};

TEST_F(RebirthTest, TheFirstRebirthGoesFromTheOfferToThePaidPoints) {
    // The save holds things that a rebirth must wipe and things that it must keep, each with a
    // value that differs from a fresh start.
    OpenTab(FirstDay(), 0,
            R"(, "shopLv": {"S004": 1}, "rebirthLv": {"R006": 2}, "guardianLv": {"G001": 6},
                "upgradeOpen": {"U_B0001": true}, "upgradeBuild": {"Wall_01": true}, "collectExp": [40, 3],
                "cardDatas": {"G_Build001": {"isGet": true, "lv": 3, "exp": 1}}, "cardEquipListB": ["G_Build001"],
                "ach_touchCount": 77)");
    const double equipBonus = Data().cardEquipBonusB;
    // At a bonus of 1 the later comparison could not tell a kept card from a lost one.
    ASSERT_GT(equipBonus, 1);
    Wait(0.1);
    EXPECT_THAT(TextOf("Header/Offer/Points/Value"),
                HasSubstr(GoldStringChanger::GetGoldString(Data().GetRebirthPoint(false, false))));
    const double worth = Confirm();
    Wait(1);
    // The first rebirth offers no skip, and the back key has no effect while it plays. Tests that
    // tap Skip therefore start with three rebirths behind them.
    EXPECT_FALSE(Shown("RebirthFX/Skip"));
    Back();
    EXPECT_EQ(PageState(), "noneEscape");

    WaitFor("Unlock/Window/Body/Confirm");
    EXPECT_EQ(TextOf("Unlock/Window/Body/Name"), Tr("U_A0101"));
    EXPECT_EQ(TextOf("RebirthCount/Count"), "1");
    // A life's levels, upgrades and enhancements start afresh; its cards, shop and records stay.
    EXPECT_EQ(Data().buildLv["E001"], 0);
    // A guardian begins at level 1, not at 0 like the buildings.
    EXPECT_EQ(Data().guardianLv["G001"], 1);
    EXPECT_FALSE(Data().IsUpgradeOpen("U_B0001"));
    EXPECT_TRUE(Data().IsUpgradeOpen("U_A0001"));
    EXPECT_FALSE(Data().upgradeBuild["Wall_01"]);
    EXPECT_EQ(Data().cardDatas["G_Build001"], (CardData{.isGet = true, .lv = 3, .exp = 1}));
    EXPECT_EQ(Data().cardEquipListB.front(), "G_Build001");
    EXPECT_EQ(Data().cardEquipBonusB, equipBonus);
    EXPECT_EQ(Data().collectExp, (std::array{40, 3}));
    EXPECT_EQ(Data().Lv(DataType::shop, "S004"), 1);
    EXPECT_EQ(Data().ach_touchCount, 77);
    EXPECT_EQ(Data().ach_bestStageNum, FirstDay());
    // Not compared with 1, as the new life already runs behind the popups and may have finished a
    // day.
    EXPECT_LT(Data().stageNum, 5);
    // The start hotteok waits for the unlock popup to close: before it the purse holds less than
    // one level's worth, after it at least the two levels of R006.
    EXPECT_LT(Data().nowGold(), BigAmount(Row("R006").Value));
    // The lotus is still unpaid here; only the Get button adds it.
    EXPECT_EQ(Data().nowRebirthPoint, kHeld);

    Tap("Unlock/Window/Body/Confirm");
    EXPECT_GE(Data().nowGold(), BigAmount(2 * Row("R006").Value));
    Press("RebirthCount/Get");
    EXPECT_EQ(Data().nowRebirthPoint, kHeld + worth);
    EXPECT_EQ(Data().ach_rebirthCount, 1);
    EXPECT_GE(Data().nowCash, 40);
    EXPECT_EQ(Data().rebirthLv["R006"], 2);
    EXPECT_THAT(TextOf("Days/Before/Day"), HasSubstr(std::to_string(FirstDay())));
}

TEST_F(RebirthTest, IsRefusedBeforeItsDay) {
    // One day short, the refusal comes at the first confirmation and the second page never opens.
    OpenTab(FirstDay() - 1);
    Press("Offer/Begin");
    Press("Rebirth/Window/Body/Confirm");
    EXPECT_TRUE(Shown("NoReward"));
    EXPECT_FALSE(Shown("RebirthAD"));
}

TEST_F(RebirthTest, AKillAtAnyPointNeitherLosesNorDoublesThePoints) {
    OpenTab(FirstDay(), 3);
    const double worth = Confirm();
    // This kill falls before the new life is saved, so the old one returns with its level 9
    // building and no rebirth under way.
    Wait(3);
    Kill();
    WaitForTavern();
    EXPECT_EQ(Data().buildLv["E001"], 9);
    EXPECT_FALSE(Data().isRebirthStart);

    Press("Tabs/Rebirth");
    // The same life must be worth the same again, and the sums below rest on it.
    ASSERT_EQ(Confirm(), worth);
    Wait(1);
    Tap("RebirthFX/Skip");
    WaitUntil([this] { return Shown("RebirthCount"); }, 3);
    // Now the new life is saved but its points are not collected, so the popup must come back
    // after the start.
    Kill();
    WaitForNewLife();
    EXPECT_EQ(Data().nowRebirthPoint, kHeld);

    Press("RebirthCount/Get");
    Kill();
    WaitForTavern();
    // The kill right after the tap may fall before or after the save. If the points are still
    // pending they are taken now, and either way they must count once.
    if (Data().isRebirthStart) Press("RebirthCount/Get");
    // Opens the popup by force to try collecting a second time; the unlock popup may lie on top
    // and has to go first.
    PopupHandler::instance->OpenPopup("RebirthCount");
    WaitUntil([this] { return Tappable("RebirthCount/Get") || Tappable("Unlock/Window/Body/Confirm"); });
    if (Shown("Unlock")) Tap("Unlock/Window/Body/Confirm");
    Press("RebirthCount/Get");
    Restart();
    WaitForTavern();
    EXPECT_EQ(Data().nowRebirthPoint, kHeld + worth);
    // Three rebirths from the save and this one, in spite of two confirmations and three kills.
    EXPECT_EQ(Data().ach_rebirthCount, 4);
    EXPECT_FALSE(Data().isRebirthStart);
}

// Most rebirths have a story scene, which plays before the points are paid.
TEST_F(RebirthTest, ARebirthsStoryLeadsToItsPointsAlsoAfterAKill) {
    for (const auto& [scene, rebirths] : {std::pair{"R_1", 0}, {"R_2", 1}}) {
        SCOPED_TRACE(scene);
        // Marks the other dialogs as seen, so that only this scene can play. Each entry starts
        // with a comma and a space, and substr(2) drops the first pair to make a valid list.
        std::string seen;
        for (const DialogList& row : DialogList::All()) {
            if (row.name != scene) seen += fmt::format(R"(, "{}")", row.DialogId);
        }
        OpenTab(FirstDay(), rebirths, fmt::format(R"(, "dialogList": [{}])", seen.substr(2)));
        const double worth = Confirm();
        // The first round kills the game during the scene; the second finds the scene playing
        // again and leaves it running for the back key.
        for (const bool isKilled : {true, false}) {
            WaitUntil([this] { return PageState() == "dialog"; });
            EXPECT_EQ(Hub().dialogId, DialogList::GetEntity(scene)->DialogId);
            EXPECT_FALSE(Shown("RebirthCount"));
            if (isKilled) {
                Kill();
                WaitForTavern();
            }
        }
        Back();
        WaitForNewLife();
        WaitFor("Unlock/Window/Body/Confirm");
        Tap("Unlock/Window/Body/Confirm");
        Press("RebirthCount/Get");
        Wait(3);
        EXPECT_FALSE(Shown("RebirthCount"));
        EXPECT_EQ(Data().nowRebirthPoint, kHeld + worth);
        EXPECT_EQ(Data().ach_rebirthCount, rebirths + 1);
        // Ends this game so that the next scene can start from a save of its own.
        Quit();
    }
}

// A draw that was under way when the new life began ends in a popup over the rebirth's, and closing it took
// that one along: the lotus went unpaid and the back key did nothing.
TEST_F(RebirthTest, APageClosedOverTheRebirthPopupLeavesItInFront) {
    OpenTab(FirstDay(), 3);
    const double worth = Confirm();
    Wait(1);
    Tap("RebirthFX/Skip");
    WaitForNewLife();

    PopupHandler::instance->OpenPopup("GatchaPercent");
    Press("GatchaPercent/Window/Close");
    Wait(0.5);
    EXPECT_TRUE(Shown("RebirthCount"));

    // Two layers this time: closing the popup must uncover the page, and closing the page must
    // uncover the rebirth popup.
    SubPageHandler::instance->OpenPopup("GatchaCardGet");
    PopupHandler::instance->OpenPopup("GatchaPercent");
    Press("GatchaPercent/Window/Close");
    EXPECT_EQ(PageState(), "subpage");
    Back();
    Wait(0.5);
    EXPECT_TRUE(Shown("RebirthCount"));
    // With nothing left above it, the rebirth popup itself must refuse the back key, since its
    // points are still unpaid.
    Back();
    EXPECT_TRUE(Shown("RebirthCount"));

    WaitUntil([this] { return Tappable("RebirthCount/Get") || Tappable("Unlock/Window/Body/Confirm"); });
    if (Shown("Unlock")) Tap("Unlock/Window/Body/Confirm");
    Press("RebirthCount/Get");
    EXPECT_EQ(Data().nowRebirthPoint, kHeld + worth);
    EXPECT_FALSE(Data().isRebirthStart);
    WaitUntil([this] { return PageState() == "mainOther" || PageState() == "main"; });
}

TEST_F(RebirthTest, TheStartHotteokIsPaidOnceInEachLife) {
    // The flag in the save says that the life before was paid, which must not keep the new one
    // from its own gift.
    OpenTab(FirstDay(), 3, R"(, "rebirthLv": {"R006": 20}, "isRebirthGoldPaid": true)");
    const BigAmount gift = Data().rebrithGoldBonus;
    Confirm();
    WaitUntil([this] { return PageState() == "getReward"; });
    // Killed while the pay-out is on screen, when the gift has been given but the lotus has not.
    Kill();
    WaitForNewLife();
    Press("RebirthCount/Get");
    // A second payment would bring the ratio near 2. The margin leaves room for the little that
    // the new life has besides.
    EXPECT_NEAR((Data().nowGold() / gift).ToDouble(), 1, 0.01);
}

// The start hotteok's pay-out opens over the rebirth's popup, and the back key was refused until it went.
TEST_F(RebirthTest, TheBackKeyTakesThePayOutOverTheRebirthPopupAndLeavesThatInFront) {
    OpenTab(FirstDay(), 3, R"(, "rebirthLv": {"R006": 20})");
    const double worth = Confirm();
    Wait(1);
    Tap("RebirthFX/Skip");
    WaitUntil([this] { return PageState() == "getReward"; });
    const BigAmount gift = Data().rebrithGoldBonus;
    ASSERT_TRUE(Shown("RebirthCount"));

    Back();
    EXPECT_FALSE(Shown("GetReward"));
    EXPECT_EQ(PageState(), "popup");
    // The first press took the pay-out; this one must leave the rebirth popup alone.
    Back();
    Wait(2);
    EXPECT_TRUE(Shown("RebirthCount"));
    EXPECT_FALSE(Shown("GetReward"));
    Press("RebirthCount/Get");
    Wait(3);
    EXPECT_FALSE(Shown("RebirthCount"));
    EXPECT_FALSE(Shown("GetReward"));
    EXPECT_NEAR((Data().nowGold() / gift).ToDouble(), 1, 0.01);
    EXPECT_EQ(Data().nowRebirthPoint, kHeld + worth);
    EXPECT_FALSE(Data().isRebirthStart);
}

// The rebirth popup counts from nothing without showing it, and a day's step is whole before it is taken.
TEST_F(RebirthTest, TheRebirthPopupCountsUpByWholeDaysFromItsFirstStep) {
    // A remainder of 7 sets whole steps furthest apart from fractional ones. Day 47 must count 5,
    // 10, 15, 20, 25, 30 and then 47, while steps of 5.875 would show 11 in second place.
    int day = FirstDay();
    while (day % 8 != 7) ++day;
    OpenTab(day);
    Press("Offer/Begin");
    std::vector<std::string> days;
    std::vector<std::string> points;
    // Keeps a text only when it differs from the one before, so the lists hold what a player sees
    // change, not one entry per frame.
    const auto note = [](std::vector<std::string>& seen, std::string text) {
        if (!text.empty() && (seen.empty() || seen.back() != text)) seen.push_back(std::move(text));
    };
    for (int frame = 0; frame < 30; ++frame) {
        note(days, TextOf("Reward/Day/Value"));
        note(points, TextOf("Reward/Points/Value/Amount"));
        Step();
    }

    std::vector<std::string> expected;
    for (int k = 1; k < 7; ++k) expected.push_back(ToText(k * (day / 8)));
    expected.push_back(ToText(day));
    EXPECT_EQ(days, expected);
    ASSERT_FALSE(points.empty());
    // No frame may show a count that starts from zero.
    EXPECT_THAT(points, testing::Each(testing::Not(testing::StartsWith("0"))));
    EXPECT_EQ(points.back(), GoldStringChanger::GetGoldString(Data().GetRebirthPoint(true, false)) + "+" +
                                 GoldStringChanger::GetGoldString(Data().GetRebirthPoint(false, true)));
}

TEST_F(RebirthTest, TheOfferFollowsTheDaysThatPassWhileItIsOpen) {
    OpenTab(FirstDay());
    Press("Offer/Begin");
    // In the middle of the page's first count.
    Wait(0.05);
    // Finishes the day while the figures still run, so the count must end at the new day and not
    // at the one it set out for.
    Data().Clear();
    Wait(1);
    EXPECT_EQ(TextOf("Reward/Day/Value"), ToText(Data().stageNum));
    EXPECT_GT(Data().stageNum, FirstDay());

    Press("Rebirth/Window/Body/Confirm");
    for (int i = 0; i < 20; ++i) Data().Clear();
    // Taken after twenty more days behind the last confirmation: the points are those of the
    // moment of the final tap, not of the moment the page opened.
    const double offer = Data().GetRebirthPoint(false, false);
    Press("RebirthAD/Window/Body/Confirm");
    WaitForNewLife();
    EXPECT_EQ(Data().tempRebirthPoint, std::ceil(offer) + std::ceil(offer / 5));
}

TEST_F(RebirthTest, EveryUpgradeIsPaidForAndTakesEffect) {
    OpenTab(FirstDay(), 1, R"(, "guardianLv": {"G001": 1}, "upgradeBuild": {"Wall_01": true})");
    Data().nowRebirthPoint = 1e9;
    DataManager& data = Data();
    // Each is the better the greater it is.
    const auto attack = [&] { return data.guardianAtk["G001"].ToDouble(); };
    // Enemy health is set as a stage starts, so the stage is started again to let a new level
    // show. The minus sign makes less health count as better.
    const auto lightAppetite = [&] {
        data.StageStart(true);
        return -EnemyGenerator::instance->allEnemyHp.ToDouble();
    };
    // Reads the price as the player sees it, on the other tab, and comes back to this one for the
    // purchase. The commas have to go because stod would stop at the first.
    const auto lowPrice = [this] {
        Press("Tabs/Build");
        WaitFor("E001/Buy");
        std::string price = Find("E001").Get<BuyRow>()->upgradeBtn->amount->Text();
        std::erase(price, ',');
        Press("Tabs/Rebirth");
        return -std::stod(price);
    };
    const std::pair<std::string, std::function<double()>> effects[] = {
        {"R000", [&] { return data.incGold.ToDouble(); }},
        {"R001", attack},
        {"R002", lightAppetite},
        {"R003", lightAppetite},
        {"R004", lowPrice},
        {"R005", lightAppetite},
        // What the next life begins with, and the chance of skipping a day already seen: paid and tried
        // elsewhere.
        {"R006", [&] { return data.rebrithGoldBonus.ToDouble(); }},
        {"R007", attack},
        {"R008", [&] { return data.rebirthDaySkip; }},
    };
    for (const auto& [name, effect] : effects) {
        SCOPED_TRACE(name);
        // Measured before the scroll, since measuring may change the tab and the row must be in
        // view for the tap.
        const double before = effect();
        const double held = data.nowRebirthPoint;
        ScrollTo(name + "/Buy");
        const std::string promised = TextOf(name + "/Effect/Next");
        Tap(name + "/Buy");
        EXPECT_GT(effect(), before);
        // The save holds none of these levels, so each purchase costs the price at level 0.
        EXPECT_EQ(data.nowRebirthPoint, held - RebirthUpgradeCost(Row(name), 0));
        ScrollTo(name + "/Buy");
        // What the row promised as its next effect must be what it shows as the present one after
        // the purchase.
        EXPECT_EQ(TextOf(name + "/Effect/Now"), promised);
    }
}

TEST_F(RebirthTest, NothingIsSoldBeyondThePurseOrTheTopLevel) {
    const int top = Row("R001").MaxLv;
    OpenTab(FirstDay(), 1, fmt::format(R"(, "rebirthLv": {{"R000": 500, "R001": {}}})", top));
    // Level 501 costs far more than the few lotus in hand. Afterwards the purse is full, so only
    // the top level can stop the purchase of R001.
    Press("R000/Buy");
    EXPECT_EQ(Data().rebirthLv["R000"], 500);
    Data().nowRebirthPoint = 1e12;
    ScrollTo("R001/Buy");
    Tap("R001/Buy");
    EXPECT_EQ(Data().rebirthLv["R001"], top);
    EXPECT_EQ(Data().nowRebirthPoint, 1e12);
}

TEST_F(RebirthTest, HighLevelsCostMoreAndEveryTenthDoubles) {
    OpenTab(1);
    const RebirthData& row = Row("R000");
    for (const auto& [level, factor] : {std::pair{999, 1.0}, {1000, 1.25}, {3249, 1.75}, {4750, 3.5}}) {
        // The price is that of the level being bought, hence level + 1, while the factor goes by
        // the level already held: 999 still pays the plain price, 1000 a quarter more.
        EXPECT_EQ(RebirthUpgradeCost(row, level),
                  factor * Calculator::GetRebirthPoint(row.UpgradeBase, level + 1, Data().rebirthIncrease));
    }
    EXPECT_EQ(RebirthEffectNumber(row, 9), GoldStringChanger::GetGoldString(100.0 + 9 * row.Value));
    // At level 10 the whole effect doubles, base included. With a Value of 5, level 9 gives 145
    // and level 10 gives 2 * 150 = 300.
    EXPECT_EQ(RebirthEffectNumber(row, 10), GoldStringChanger::GetGoldString(200.0 + 20 * row.Value));
}

TEST_F(RebirthTest, TheDetailPopupDescribesEveryRebirthAndShopRow) {
    OpenTab(1);
    Press("R000/Info");
    EXPECT_THAT(TextOf("RebirthInfo/Window/Body/Context"), HasSubstr(RebirthEffectNumber(Row("R000"), 1)));

    const auto check = [this](const TableRow& row) {
        // Closes the popup of the row before; for the first row that is the one opened by the tap
        // above. The name must be set before the popup opens, as it chooses the row to describe.
        Back();
        EndPopupHandler::instance->dataName = row.name;
        EndPopupHandler::instance->OpenPopup("RebirthInfo");
        // The text needs a digit and may hold no opening brace, so a placeholder such as {0} that
        // was not filled in fails.
        EXPECT_THAT(TextOf("RebirthInfo/Window/Body/Context"), testing::ContainsRegex("^[^{]*[0-9][^{]*$"));
        EXPECT_EQ(Shown("RebirthInfo/Window/Body/Level"), row.name != "S000" && row.name != "S001");
    };
    for (const auto& row : RebirthData::All()) check(row);
    for (const auto& row : ShopData::All()) check(row);
}

}  // namespace
}  // namespace tavern
