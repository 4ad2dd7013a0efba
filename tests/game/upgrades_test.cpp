/*
 * Buys upgrades and enhancements through the game's own buttons and checks the wallet, the factors
 * in DataManager and what the screen shows. Most tests set up a save and a wallet, open the tool
 * tab, buy rows by name and compare the result with figures worked out from the shipped tables, so
 * a change of prices in the tables does not break them. Many then call Restart or Kill and look
 * again, because an effect or a payment must be neither lost nor repeated when the save is loaded.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>

#include "engine/render/image.h"
#include "flow/game_manager.h"
#include "game/game_fixture.h"
#include "production/opening_banner.h"
#include "production/upgrade_manager.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "state/upgrade_rules.h"
#include "tables/economy_tables.h"
#include "tables/table_store.h"
#include "widgets/words.h"

namespace tavern {
namespace {

using testing::Contains;
using testing::Not;

class UpgradesTest : public GameTest {
protected:
    // The tables are loaded before a game starts, since tests already need prices and row names to
    // build the save and the wallet.
    UpgradesTest() { TableStore::LoadShipped(); }

    static const std::vector<std::string>& OnSale() { return UpgradeManager::instance->upgradeOnList; }
    static double Price(std::string_view name) { return UpgradeData::GetEntity(name)->Cost; }

    // Without guests and facilities nothing is earned, so the wallet moves only when the test spends.
    void OpenQuietTab(MidGame game) {
        // Added to the test's own exclusions, so a list such as {"U_A0002"} stays in force.
        game.without.push_back(kStagesUpgrade);
        StartMidGame(game);
        OpenTab();
    }

    void OpenTab() {
        WaitFor("Tabs/Tool");
        Tap("Tabs/Tool");
        Wait(0.3);
    }

    // Scrolls first because the row may lie outside the visible part of the list. It does not
    // check that the purchase went through, so tests use it for refused purchases too.
    void Buy(const std::string& name) {
        ScrollTo(name + "/Buy");
        Tap(name + "/Buy");
    }

    void OpenEnhancements() {
        Tap("Grade/Enhance");
        Wait(0.5);
    }

    std::string Look(const std::string& part) { return Find(part + "/Look").Get<Image>()->sprite.Name(); }

    // The buy-all row is left out because it stands for the other rows. The sort is stable, so
    // rows of equal cost keep their order on sale, and tests can rely on rows[0], rows[1] and
    // rows[2] as the order in which buy-all spends.
    static std::vector<const UpgradeData*> CheapestFirst() {
        std::vector<const UpgradeData*> rows;
        for (const std::string& name : OnSale()) {
            if (name != kBuyAllUpgrade) rows.push_back(UpgradeData::GetEntity(name));
        }
        std::ranges::stable_sort(rows, {}, &UpgradeData::Cost);
        return rows;
    }

    // Rows keep the order of the table, which the tests rely on when they index them: false
    // selects the kinds of hotteok, true the parts of the scenery.
    static std::vector<const BeefUpData*> Enhancements(bool isBuild) {
        std::vector<const BeefUpData*> rows;
        for (const BeefUpData& row : BeefUpData::All()) {
            if (row.isBuild == isBuild) rows.push_back(&row);
        }
        return rows;
    }
};

// Builds a JSON object for a save that puts each row of a table at the same level. Rows named A
// and B at level 5 give {"A": 5,"B": 5}.
template <class Row>
std::string EveryLevel(int level) {
    std::vector<std::string> entries;
    for (const Row& row : Row::All()) entries.push_back(fmt::format(R"("{}": {})", row.name, level));
    // The doubled braces print as literal ones and the inner pair takes the joined entries.
    return fmt::format("{{{}}}", fmt::join(entries, ","));
}

std::vector<std::string> EveryUpgrade() {
    std::vector<std::string> names;
    for (const UpgradeData& row : UpgradeData::All()) names.push_back(row.name);
    return names;
}

// Checks the game's factors against what all rows of the table make when each counts once.
void ExpectEveryEffectOnce() {
    // Effects combine in three ways. Values 10 and 20 on one effect give a product of 200, a sum
    // of 30, used as a share of 0.3, and a shortening of 0.9 * 0.8 = 0.72.
    std::map<UpgradeE, double> product, sum, shortened;
    for (const UpgradeData& row : UpgradeData::All()) {
        // try_emplace puts in the starting 1 only for the first row of an effect; later rows
        // multiply what is there.
        product.try_emplace(row.Effect, 1).first->second *= row.E_Value;
        shortened.try_emplace(row.Effect, 1).first->second *= 1 - row.E_Value / 100;
        sum[row.Effect] += row.E_Value;
    }
    const DataManager& data = *DataManager::instance;
    const auto staff = [](int index) { return GuardianData::GetEntity(index)->name; };
    const auto facility = [](int index) { return BuildData::GetEntity(index)->name; };
    for (const auto& [effect, factor] : product) {
        SCOPED_TRACE(static_cast<int>(effect));
        // Compares the ratio, because one absolute tolerance would not suit factors of very
        // different sizes.
        const auto expect = [](double actual, double wanted) { EXPECT_NEAR(actual / wanted, 1, 1e-5); };
        const double share = sum[effect] / 100;
        if (effect == UpgradeE::allBuild) expect(data.allBuildMulty, factor);
        if (effect == UpgradeE::allGuardian) expect(data.allGuardianMulty, factor);
        if (effect == UpgradeE::e000_P) expect(data.touchPercent, share);
        if (effect == UpgradeE::achBuildEffect) expect(data.buildAchieveMulty, share);
        if (effect == UpgradeE::rewardTime)
            expect(GameManager::instance->rewardAppearTime, 110 - sum[effect]);
        if (const auto i = FacilityOf(effect)) expect(data.buildMulty.at(facility(*i)), factor);
        if (const auto i = StaffPowerOf(effect)) expect(data.guardianMulty.at(staff(*i)), factor);
        // The staff bonus number is one above the facility's index, so bonus 1 belongs to facility
        // 0.
        if (const auto i = StaffBonusOf(effect)) expect(data.buildGuardianMulty.at(facility(*i - 1)), share);
        if (const auto i = StaffSpeedOf(effect))
            expect(data.guardianSpeedMulty.at(staff(*i)), shortened[effect]);
    }
    EXPECT_EQ(GameManager::instance->feverMaxGrade, 3);
}

TEST_F(UpgradesTest, EveryEffectCountsOnceWhenBoughtAndAfterARestart) {
    // The high counters and levels are there to meet the conditions of all upgrades, so that only
    // buying is left to do.
    const std::string save = fmt::format(
        R"({{"stageNum": 20000, "ach_rebirthCount": 999, "ach_touchCount": 99999999, "ach_touchRewardAd": 99999,
             "ach_complateAchCount": 999, "buildLv": {}, "guardianLv": {}}})",
        EveryLevel<BuildData>(2000), EveryLevel<GuardianData>(2000));
    StartMidGame({.save = save, .hotteok = 1e300, .features = {{kFreeUpgrade}}});
    // The first twelve go through their own buttons and the rest through buy-all, so both ways of
    // buying feed the factors checked below.
    for (int i = 0; i < 12; ++i) {
        OpenTab();
        Buy(CheapestFirst().front()->name);
    }
    // A list of one holds just the buy-all row. The limit of five rounds ends the loop if
    // purchases stop getting through, and the checks below then fail.
    for (int round = 0; round < 5 && OnSale().size() > 1; ++round) {
        OpenTab();
        Buy(kBuyAllUpgrade);
    }

    for (const UpgradeData& row : UpgradeData::All()) {
        // Buy-all itself must never be recorded as owned.
        EXPECT_EQ(Data().IsUpgradeOpen(row.name), row.name != kBuyAllUpgrade) << row.name;
    }
    ExpectEveryEffectOnce();
    OpenTab();
    EXPECT_TRUE(Shown("Upgrades/Empty"));
    EXPECT_FALSE(Shown(kBuyAllUpgrade));
    const int count = Data().temp_upgradeCount;

    Restart();
    WaitForTavern();
    ExpectEveryEffectOnce();
    EXPECT_EQ(Data().temp_upgradeCount, count);
}

TEST_F(UpgradesTest, ALevelPutsAnUpgradeOnSaleAndItsPurchaseRaisesTheTapAtOnce) {
    const auto rows = UpgradeData::All();
    const UpgradeData& row = *std::ranges::find(rows, UpgradeE::e000, &UpgradeData::Effect);
    ASSERT_EQ(row.Type, Upgrade::e000);
    // The stand starts one level short: if the row asks for level 10, the save says 9 and the
    // single purchase below puts it on sale.
    StartMidGame({.save = fmt::format(R"({{"buildLv": {{"E000": {}}}}})", row.T_Value - 1), .hotteok = 1e9});
    EXPECT_THAT(OnSale(), Not(Contains(row.name)));
    Tap("E000/Buy");
    OpenTab();

    // Read after the stand's new level, so that only the upgrade's own factor separates the two
    // figures.
    const double before = Data().buildInc[kStandRow].ToDouble();
    Buy(row.name);
    EXPECT_NEAR(Data().buildInc[kStandRow].ToDouble(), before * row.E_Value, before * 0.01);
    EXPECT_FALSE(Shown(row.name));
}

TEST_F(UpgradesTest, AFeatureNeedsItsWholePriceAndThenOpensItsTab) {
    OpenQuietTab({.save = R"({"stageNum": 5})", .hotteok = Price("U_A0002") - 1, .without = {"U_A0002"}});
    Buy("U_A0002");
    // One short of the price has to leave the wallet untouched, while the exact price further down
    // empties it.
    EXPECT_EQ(Data().nowGold(), Price("U_A0002") - 1);
    EXPECT_FALSE(Data().IsUpgradeOpen("U_A0002"));

    Data().SetNowGold(Price("U_A0002"));
    Buy("U_A0002");
    EXPECT_EQ(Data().nowGold(), 0);
    Wait(2);
    Tap("Tabs/Food");
    EXPECT_TRUE(Shown("FoodPage"));

    // Kill drops whatever was not saved, so the purchase must have been written without an orderly
    // exit.
    Kill();
    WaitForTavern();
    EXPECT_TRUE(Data().IsUpgradeOpen("U_A0002"));
}

TEST_F(UpgradesTest, TheCompactSwitchJoinsBothListsOnceItIsBought) {
    StartMidGame({.save = R"({"ach_rebirthCount": 99})", .hotteok = 1e60, .without = {kCompactListsUpgrade}});
    EXPECT_FALSE(Shown("Header/Compact"));
    OpenTab();
    Buy(kCompactListsUpgrade);
    for (const char* tab : {"Tabs/Build", "Tabs/Food"}) {
        Tap(tab);
        Wait(2);
        Tap("Header/Compact");
        EXPECT_TRUE(Shown("CompactList")) << tab;
    }
}

TEST_F(UpgradesTest, AnUpgradeWithASceneIsPaidOnceWhenTheSceneCloses) {
    const double price = Price(kStagesUpgrade);
    // The list of seen scenes lacks the one for this upgrade, so the purchase has to play it.
    // Three prices in the wallet leave room for a second charge to show.
    OpenQuietTab({.save = R"({"dialogList": ["Dia_0001", "Dia_0002"]})", .hotteok = 3 * price});
    Buy(kStagesUpgrade);
    WaitFor("Dialog/Window/Tools/Skip");
    // Nothing is paid or opened while the scene is still on screen.
    EXPECT_EQ(Data().nowGold(), 3 * price);
    EXPECT_FALSE(Data().IsUpgradeOpen(kStagesUpgrade));

    Tap("Skip");
    WaitUntil([] { return Data().IsUpgradeOpen(kStagesUpgrade); });
    // Gives a second payment time to happen; it would leave one price instead of two.
    Wait(0.5);
    EXPECT_EQ(Data().nowGold(), 2 * price);
    EXPECT_EQ(Data().stageNum, 1);
}

TEST_F(UpgradesTest, AnUpgradeWhoseSceneIsLeftByQuittingIsPaidOnceWhenBoughtAgain) {
    const double price = Price(kStagesUpgrade);
    OpenQuietTab({.save = R"({"dialogList": ["Dia_0001", "Dia_0002"]})", .hotteok = 3 * price});
    Buy(kStagesUpgrade);
    WaitFor("Dialog/Window/Tools/Skip");
    Restart();
    WaitForTavern();
    // Quitting during the scene must cost nothing and leave the upgrade for sale.
    EXPECT_EQ(Data().nowGold(), 3 * price);
    EXPECT_FALSE(Data().IsUpgradeOpen(kStagesUpgrade));

    OpenTab();
    Buy(kStagesUpgrade);
    // The scene may or may not play again after the restart; either way a single payment is due.
    if (Tappable("Skip")) Tap("Skip");
    WaitUntil([] { return Data().IsUpgradeOpen(kStagesUpgrade); });
    Wait(0.5);
    EXPECT_EQ(Data().nowGold(), 2 * price);
    // Loading the save must neither return the price nor take it again.
    Restart();
    WaitForTavern();
    EXPECT_EQ(Data().nowGold(), 2 * price);
    EXPECT_TRUE(Data().IsUpgradeOpen(kStagesUpgrade));
}

TEST_F(UpgradesTest, TheStaffTabOpensWithTheBannerSweepOfARow) {
    constexpr const char* kStaffTab = "U_A0002";
    OpenQuietTab({.save = R"({"stageNum": 5})", .hotteok = Price(kStaffTab), .without = {kStaffTab}});
    EXPECT_FALSE(Shown("StaffOpening"));
    Buy(kStaffTab);
    EXPECT_TRUE(Data().IsUpgradeOpen(kStaffTab));
    EXPECT_TRUE(Shown("StaffOpening/Banner"));
    EXPECT_NE(Find("StaffOpening/Banner").Get<OpeningBanner>(), nullptr);
    EXPECT_EQ(TextOf("StaffOpening/Banner/Words/Title"), Tr("HunterOpenText"));
    // The sweep has to be over 2.1 seconds after the purchase.
    Wait(2.1);
    EXPECT_FALSE(Shown("StaffOpening/Banner"));

    Restart();
    WaitForTavern();
    Wait(1);
    // The banner belongs to the moment of buying, so a row that is already owned at the start must
    // not bring it back.
    EXPECT_FALSE(Shown("StaffOpening/Banner"));
}

TEST_F(UpgradesTest, BuyAllTakesTheCheapestThatFitForThePriceItShows) {
    OpenQuietTab({.save = R"({"stageNum": 5, "ach_rebirthCount": 99, "buildLv": {"E000": 100}})"});
    const auto rows = CheapestFirst();
    const std::string shownPrice = std::string(kBuyAllUpgrade) + "/Buy/Face/Price";
    // When not even the cheapest row can be paid, the button shows that row's price and a tap buys
    // nothing.
    EXPECT_EQ(TextOf(shownPrice), GoldStringChanger::GetGoldString(rows[0]->Cost));
    Buy(kBuyAllUpgrade);
    EXPECT_FALSE(Data().IsUpgradeOpen(rows[0]->name));

    const double two = rows[0]->Cost + rows[1]->Cost;
    // One short of three rows: costs of 10, 20 and 40 make a wallet of 69, a shown price of 30 and
    // a rest of 39.
    Data().SetNowGold(two + rows[2]->Cost - 1);
    // Lets the label catch up with the wallet, which was changed behind its back.
    Wait(0.2);
    EXPECT_EQ(TextOf(shownPrice), GoldStringChanger::GetGoldString(two));
    Buy(kBuyAllUpgrade);
    EXPECT_EQ(Data().nowGold(), rows[2]->Cost - 1);
    EXPECT_TRUE(Data().IsUpgradeOpen(rows[0]->name) && Data().IsUpgradeOpen(rows[1]->name));
    EXPECT_THAT(OnSale(), Contains(rows[2]->name));
}

TEST_F(UpgradesTest, TheGradeRisesWithThePurchaseThatFillsItsGauge) {
    const int span = BaseData::Get("Grade");
    std::vector<std::string> owned = {kFreeUpgrade};
    for (const UpgradeData& row : UpgradeData::All()) {
        // Fills the list up to the span. With a span of 10 it holds the free upgrade and nine U_G
        // rows, and the gauge is expected to read 9/10, so the free one does not count.
        if (row.name.starts_with("U_G") && std::ssize(owned) < span) owned.push_back(row.name);
    }
    OpenQuietTab({.save = R"({"stageNum": 5})", .hotteok = 1e9, .features = owned});
    // This one counts for nothing, now as after a restart.
    Buy("U_A0009");
    EXPECT_EQ(TextOf("Grade/Gauge"), fmt::format("{}/{}", span - 1, span));

    Buy("U_A0002");
    Wait(0.5);
    // The purchase that reaches the span raises the grade, and the gauge keeps its count while the
    // target grows: 10/10 becomes 10/20.
    EXPECT_EQ(TextOf("Grade/Star"), "2");
    EXPECT_EQ(TextOf("Grade/Gauge"), fmt::format("{}/{}", span, 2 * span));
}

TEST_F(UpgradesTest, TheDetailPopupSaysWhatIsNotOwned) {
    OpenQuietTab({});
    Tap(std::string(kStagesUpgrade) + "/Info");
    Wait(0.5);
    EXPECT_EQ(TextOf("UpgradeInfo/Window/Roof/Title"), Tr(kStagesUpgrade));
    EXPECT_TRUE(Shown("Cover/Ribbon"));
    Tap("Close");
    EXPECT_EQ(PageState(), "mainOther");
}

TEST_F(UpgradesTest, AKindOfHotteokBringsTheEarlierOnesAndGoesOnTheMenu) {
    const auto kinds = Enhancements(false);
    // Exactly the cost of the first three kinds. The fourth would also have to pay for these, so
    // it is refused.
    const double price = kinds[0]->Cost + kinds[1]->Cost + kinds[2]->Cost;
    OpenQuietTab({.hotteok = price, .features = EveryUpgrade()});
    OpenEnhancements();
    Buy(kinds[3]->name);
    EXPECT_EQ(Data().nowGold(), price);

    const double tapBefore = Data().buildInc[kStandRow].ToDouble();
    Buy(kinds[2]->name);
    Wait(0.5);
    const int percent = kinds[0]->Value + kinds[1]->Value + kinds[2]->Value;
    // One tap on the third kind paid for all three, which leaves zero and adds up their
    // percentages.
    EXPECT_EQ(Data().nowGold(), 0);
    EXPECT_GT(Data().buildInc[kStandRow].ToDouble(), tapBefore);
    EXPECT_EQ(TextOf("Figures/Income/Value"), fmt::format("+ {}%", percent));
    EXPECT_EQ(Find("Figures/Income/Value/Icon").Get<Image>()->sprite.Name(), "hotteok/" + kinds[2]->name);
    // With the earlier kinds owned, the fourth asks for its own cost alone.
    EXPECT_EQ(TextOf(kinds[3]->name + "/Buy"), GoldStringChanger::GetGoldString(kinds[3]->Cost));

    // Buying an owned kind only puts it on the menu, and the kind it replaces then offers the
    // change back.
    Buy(kinds[1]->name);
    EXPECT_EQ(TextOf(kinds[2]->name + "/Buy"), Tr("Btn_Change"));
    Restart();
    WaitForTavern();
    EXPECT_EQ(Data().currentGoldIcon, kinds[1]->name);
}

TEST_F(UpgradesTest, TheSceneryShowsTheBestLookOfEachPartAlsoAfterARestart) {
    OpenQuietTab({.hotteok = 1e40, .features = EveryUpgrade()});
    EXPECT_EQ(Look("Scenery/Jumak"), "scenery/Jumak_00");
    EXPECT_FALSE(Shown("Ship/Look"));
    OpenEnhancements();
    Tap("Sets/Looks");
    Buy("Ground_02");
    Wait(2);
    EXPECT_GT(Data().guardianUpgradeMulty, 1);

    const BigAmount left = Data().nowGold();
    // The part is owned by now, so a second tap must be free.
    Buy("Ground_02");
    EXPECT_EQ(Data().nowGold(), left);

    std::map<std::string, std::string> best;
    for (const BeefUpData* row : Enhancements(true)) {
        if (row->Index <= BeefUpData::GetEntity("Ground_02")->Index) {
            // Later rows overwrite earlier ones, which leaves the last look of each part up to
            // Ground_02. A row named Wall_01 gives the part Wall and the look scenery/Wall_01.
            best[row->name.substr(0, row->name.find('_'))] = "scenery/" + row->name;
        }
    }
    // The first pass checks the running game, the second the one loaded from the save.
    for (int run = 0; run < 2; ++run) {
        for (const auto& [part, look] : best) EXPECT_EQ(Look("Scenery/" + part), look);
        EXPECT_EQ(Look("NearWall"), best["Wall"] + "F");
        Restart();
        WaitForTavern();
    }
}

TEST_F(UpgradesTest, AnEnhancementAboveTheGradeIsRefused) {
    // With just the free upgrade owned the grade is low, so the refusal cannot come from the
    // wallet of 1e40.
    OpenQuietTab({.hotteok = 1e40, .features = {{kFreeUpgrade}}});
    OpenEnhancements();
    Buy(Enhancements(false)[1]->name);
    EXPECT_EQ(Data().nowGold(), 1e40);
    EXPECT_EQ(TextOf(Enhancements(false)[1]->name + "/Name"), "????");
}

TEST_F(UpgradesTest, PlayersOfTheFaultyVersionsGetTheirLotusBackOnce) {
    StartMidGame({.save = R"({"version": "0.7.2", "updateReward073": false, "rebirthLv": {"R000": 3}})"});
    EXPECT_TRUE(Shown("UpgradeReward"));
    // The popup is never closed by a tap. The points and the reset level must already be saved
    // when the game is cut off, or the reward would be shown again.
    Kill();
    WaitForTavern();
    EXPECT_FALSE(Shown("UpgradeReward"));
    EXPECT_EQ(Data().nowRebirthPoint, 90);
    EXPECT_EQ(Data().Lv(DataType::rebirth, "R000"), 0);
}

}  // namespace
}  // namespace tavern
