/*
 * Plays the card pages as a player would, by tapping named controls, and compares what they show
 * with the numbers kept in Data(). A test first loads a save with plenty of jade through
 * StartWithJade, walks to the collection or on to the draw page, and then draws, equips or levels.
 * Build and guardian cards have counters of their own, so several tests run once for each side.
 * Tests about saving kill the game and read the state after it comes back.
 */
#include <fmt/format.h>

#include "cards/card_look.h"
#include "cards/card_side.h"
#include "cards/gatcha_upgrade.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "game_fixture.h"
#include "state/data_manager.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"
#include "widgets/readouts.h"
#include "widgets/words.h"

namespace tavern {
namespace {

using testing::HasSubstr;

// The exp of a card is its number of spare copies, so the sum counts drawn cards only as long as
// no copies have been spent on levels or evolutions.
int Copies(bool isBuild) {
    int copies = 0;
    for (const GatchaCardData& row : GatchaCardData::All()) {
        if (row.IsBuild == isBuild) copies += Data().cardDatas[row.name].exp;
    }
    return copies;
}

class CardsTest : public GameTest {
protected:
    static constexpr int kJade = 100'000;

    // No guests come, so nothing but the test changes jade or days.
    void StartWithJade(std::vector<std::string> without = {}) {
        without.emplace_back("U_A0008");
        StartMidGame({.save = fmt::format(R"({{"nowCash": {}, "buildLv": {{"E000": 50, "E001": 50}},
                                              "guardianLv": {{"G001": 50}}}})",
                                          kJade),
                      .without = std::move(without)});
    }

    void Press(std::string_view path) {
        WaitFor(path, 30);
        Tap(path);
    }

    void OpenCollection(bool isBuild = true) {
        Press(isBuild ? "Tabs/Build" : "Tabs/Food");
        Press("Header/Cards");
        Wait(1.3);
    }

    void OpenDraw() {
        OpenCollection();
        Press("GatchaMain/Window/Body/Draw");
        Wait(0.4);
    }

    // The first Back cuts the running animation short and the second closes the page it leaves
    // behind.
    void SkipAndClose() {
        Back();
        Back();
    }

    // The argument may also be a slot such as Slot1: the same button in the info window then takes
    // the card out.
    void Equip(std::string_view card) {
        Press(card);
        Wait(0.4);
        Press("GatchaInfo/Window/Body/Equip");
    }

    // Writes the card straight into the data, so bonuses and income are not worked out again; a
    // test that needs them current has to renew them itself.
    static void Own(std::string_view card, int lv, int copies) {
        Data().cardDatas[card] = {.isGet = true, .lv = lv, .exp = copies};
    }

    void ExpectToast(std::string_view key) {
        Wait(0.3);
        EXPECT_THAT(Ui(), testing::Contains(testing::Field(&UiNode::text, Tr(key)))) << key;
    }
};

TEST_F(CardsTest, EveryKindOfDrawPaysItsPriceForItsCardsSkippedOrNot) {
    StartWithJade();
    OpenDraw();
    const struct {
        const char* button;
        int count;
        int cost;
    } kDraws[] = {{"Gift", BaseData::Get("GatchaAd"), 0},
                  {"Normal", BaseData::Get("GatchaNormal"), BaseData::Get("GatchaNormalCash")},
                  {"Big", BaseData::Get("GatchaBig"), BaseData::Get("GatchaBigCash")}};

    for (const bool isBuild : {true, false}) {
        for (const auto& [button, count, cost] : kDraws) {
            SCOPED_TRACE(fmt::format("{} {}", button, isBuild));
            const int jade = Data().nowCash;
            const int copies = Copies(isBuild);
            Press(fmt::format("{}/Draws/{}", isBuild ? "Build" : "Guardian", button));
            Wait(1);
            // Back during the hand animation must do nothing: the state is the same after it, and
            // the draw goes on to its result by itself.
            EXPECT_EQ(PageState(), "gatchaHand");
            Back();
            EXPECT_EQ(PageState(), "gatchaHand");
            WaitUntil([&] { return PageState() == "gatcha"; });
            EXPECT_FALSE(Shown("GatchaResult/Close"));
            // One side skips the reveal with a tap on the screen, the other waits for the close
            // button, and both must end with the drawn cards face up.
            if (isBuild) {
                Tap(Vec2{320, 560});
            } else {
                WaitFor("GatchaResult/Close");
                Wait(0.5);
            }

            const auto isFaceUp = [](const auto& tile) {
                return tile->Find("Face") && tile->Find("Face")->activeSelf();
            };
            EXPECT_EQ(std::ranges::count_if(Find("GatchaResult/Cards").children(), isFaceUp), count);
            EXPECT_EQ(Data().nowCash, jade - cost);
            EXPECT_EQ(Copies(isBuild), copies + count);
            // Each copy drawn adds one point to the collection. Both start at zero and nothing
            // here spends copies, so the two stay equal.
            EXPECT_EQ(Data().collectExp[SideIndex(isBuild)], copies + count);
            Tap("GatchaResult/Close");
            EXPECT_EQ(PageState(), "subpage");
        }
    }
    EXPECT_GT(Data().cardGetBonusB, 1);
    EXPECT_GT(Data().cardGetBonusG, 1);
    Back();
    EXPECT_TRUE(Shown("GatchaMain"));
}

TEST_F(CardsTest, CardsAndTheirPriceSurviveAKillTogetherOrNotAtAll) {
    StartWithJade();
    const int gifts = Data().adGetCardCount[0];
    for (const char* button : {"Build/Draws/Gift", "Build/Draws/Normal"}) {
        OpenDraw();
        Tap(button);
        Wait(1);
        // Saves on purpose while the draw is still under way. The file must hold neither the cards
        // nor the price nor the used gift, or the kill would leave one without the other.
        Data().SetSaveData(false);
        Kill();
        WaitForTavern();
    }
    EXPECT_EQ(Copies(true), 0);
    EXPECT_EQ(Data().nowCash, kJade);
    EXPECT_EQ(Data().adGetCardCount[0], gifts);

    OpenDraw();
    Tap("Build/Draws/Normal");
    // Once the result is visible the draw must already be on disk, since the test itself saves
    // nothing before this kill.
    WaitUntil([&] { return Shown("GatchaResult"); });
    Kill();
    WaitForTavern();
    EXPECT_EQ(Copies(true), BaseData::Get("GatchaNormal"));
    EXPECT_EQ(Data().nowCash, kJade - BaseData::Get("GatchaNormalCash"));
}

TEST_F(CardsTest, DrawingAgainPaysAtOnceAndNothingIsDrawnOnCredit) {
    StartWithJade();
    const BigAmount income = Data().incGold;
    OpenDraw();
    Tap("Build/Draws/Normal");
    Press("GatchaResult/Normal");
    EXPECT_EQ(Data().nowCash, kJade - 2 * BaseData::Get("GatchaNormalCash"));
    EXPECT_GT(Data().incGold, income);
    SkipAndClose();

    Press("Build/Draws/Big");
    // Takes the jade away after the draw was accepted but before it is paid. The price is checked
    // again at that point, so the popup comes up, the 1 jade stays and no cards are added.
    Data().nowCash = 1;
    Wait(2);
    EXPECT_EQ(PageState(), "noCashPopup");
    EXPECT_EQ(Data().nowCash, 1);
    EXPECT_EQ(Copies(true), 2 * BaseData::Get("GatchaNormal"));
}

TEST_F(CardsTest, TheGaugeCatchesUpWhenTheResultIsClosedWithTheJadeShop) {
    StartWithJade();
    OpenDraw();
    const std::string before = TextOf("Build/Picture/Gauge");
    Tap("Build/Draws/Normal");
    WaitFor("GatchaResult/Normal");
    // The result goes away here without its own close button, yet the gauge must still move on as
    // if that had been pressed.
    GameManager::instance->OpenShopPopup();
    PopupHandler::instance->ClosePopup();
    Wait(3);
    EXPECT_EQ(PageState(), "subpage");
    EXPECT_NE(TextOf("Build/Picture/Gauge"), before);
}

TEST_F(CardsTest, GiftDrawsCoolDownAndRunOut) {
    StartWithJade();
    // With two gifts left, the first round ends with one gift and a running timer, so the next tap
    // is refused for time. The second round clears the timer and uses the last gift, so the
    // refusal is then about the count.
    Data().adGetCardCount[0] = 2;
    OpenDraw();
    for (const char* refusal : {"Noti_NoAdCardTime", "Noti_NoAdCardCount"}) {
        Data().adGetCardTimer[0] = 0;
        Tap("Build/Draws/Gift");
        WaitUntil([&] { return Shown("GatchaResult"); });
        SkipAndClose();
        Tap("Build/Draws/Gift");
        ExpectToast(refusal);
    }
    EXPECT_EQ(Data().adGetCardTimer[0], 0);
    EXPECT_EQ(TextOf("Build/Draws/Gift/Face/Price"), "(0/3)");
    EXPECT_EQ(Copies(true), 2 * BaseData::Get("GatchaAd"));
}

TEST_F(CardsTest, ACollectionLevelFillsTheGaugeAndPaysItsRewardOnce) {
    StartWithJade({"U_A0131"});
    // GetCollectLvExp(n) is the total at which level n + 1 begins, so this is one point short of
    // level 2. The gift crosses it and leaves GatchaAd - 1 points on the new gauge; a gift of 10
    // cards would leave 9.
    Data().collectExp[0] = DataManager::GetCollectLvExp(1) - 1;
    OpenDraw();
    Tap("Body/Cover");
    ExpectToast("Noti_NoOpenGatcha3");
    Tap("Build/Picture/Reward");
    ExpectToast("Noti_NoGatchaReward");

    Tap("Build/Draws/Gift");
    WaitUntil([&] { return Shown("GatchaResult"); });
    SkipAndClose();
    WaitUntil([&] { return Shown("Build/GradeUp"); });
    Wait(2);
    EXPECT_EQ(TextOf("Build/Picture/Gauge"),
              fmt::format("{} / {}", BaseData::Get("GatchaAd") - 1, GatchaPercentData::GetEntity(1)->MaxEXP));
    Tap("Build/Picture/Reward");
    Kill();
    WaitForTavern();
    EXPECT_EQ(Data().nowCash, kJade + GatchaPercentData::GetEntity(0)->RewardCash);
    EXPECT_TRUE(Data().collectRewardB[0]);
    EXPECT_FALSE(Data().collectRewardB[1]);
}

TEST_F(CardsTest, ADrawThatCrossesLevelsToTheTopShowsOneBannerAndAFullGauge) {
    StartWithJade();
    OpenDraw();
    const int top = GatchaPercentData::CountEntities();
    // Only the points are raised; the stored level is still 1. The next draw therefore jumps from
    // 1 to the top in one go, and the banner must name these two ends.
    Data().collectExp[0] = DataManager::GetCollectLvExp(top - 1) - 1;
    for (int draw = 0; draw < 2; ++draw) {
        Tap("Build/Draws/Normal");
        WaitUntil([&] { return Shown("GatchaResult"); });
        EXPECT_EQ(Data().collectLvB, top);
        SkipAndClose();
        if (draw == 0) {
            WaitUntil([&] { return Shown("Build/GradeUp"); });
            EXPECT_EQ(TextOf("GradeUp/Words/Before"), widgets::LevelText(1));
            EXPECT_EQ(TextOf("GradeUp/Words/After"), std::to_string(top));
        }
        Wait(3);
        EXPECT_FALSE(Shown("Build/GradeUp"));
        EXPECT_EQ(TextOf("Build/Picture/Gauge"), Tr("Ingame_Max"));
    }
}

TEST_F(CardsTest, TheShopTileLeadsToTheDrawOnceItIsUnlocked) {
    StartWithJade({"U_A0130", "U_A0131"});
    EXPECT_FALSE(Shown("Header/Cards"));
    Press("Tabs/Shop");
    Press("CardDraw/Open");
    ExpectToast("Noti_NoOpenGatcha");
    EXPECT_FALSE(Shown("CardDraw/Open/GiftDot"));

    // Set directly while the shop is open, so the tile has to follow the unlock without the page
    // being opened again.
    GameManager::instance->isBuildGatcha = true;
    Tap("CardDraw/Open");
    EXPECT_TRUE(Shown("GatchaCardGet"));
    Back();
    EXPECT_FALSE(Shown("GatchaMain"));
    EXPECT_TRUE(Shown("CardDraw/Open/GiftDot"));
}

TEST_F(CardsTest, GradesComeAsOftenAsTheOddsPopupSays) {
    constexpr int kDraws = 100'000;
    StartWithJade();
    OpenDraw();
    for (const bool isBuild : {true, false}) {
        const CardSide side{isBuild};
        Tap(fmt::format("{}/Picture/Odds", side.Name()));
        Wait(0.4);
        Tap("Level/Previous");
        for (int lv = 1; lv <= GatchaPercentData::CountEntities(); ++lv, Tap("Level/Next")) {
            SCOPED_TRACE(fmt::format("{} level {}", side.Name(), lv));
            ASSERT_THAT(TextOf("GatchaPercent/Window/Body/Level"), HasSubstr(std::to_string(lv)));
            // Sets the points to where level lv begins, so GetCard draws with the odds of the
            // level the popup is showing.
            Data().SetCollectLv(isBuild, DataManager::GetCollectLvExp(lv - 1));
            std::array<int, kCardGradeCount + 1> drawn{};
            for (int i = 0; i < kDraws; ++i) ++drawn[CardRow(Data().GetCard(isBuild)).Grade];
            for (int grade = 1; grade <= kCardGradeCount; ++grade) {
                // stod stops where the number ends, so a text of 25% gives 0.25. The tolerance is
                // then 4 * sqrt(100000 * 0.25 * 0.75), about 548 around 25000, while a chance of 0
                // allows no difference.
                const double chance = std::stod(TextOf(fmt::format("Grade{}/Row/Line/Value", grade))) / 100;
                // Four standard deviations either way; a grade that cannot come never does.
                EXPECT_NEAR(drawn[grade], kDraws * chance, 4 * std::sqrt(kDraws * chance * (1 - chance)))
                    << "grade " << grade;
            }
        }
        Back();
        Wait(0.4);
    }
}

TEST_F(CardsTest, SlotsAreOpenedFilledSwappedAndEmptiedWithIncomeAndAttackFollowing) {
    StartWithJade();
    for (const bool isBuild : {true, false}) {
        const std::string first = isBuild ? "G_Build001" : "G_Guardian001";
        const std::string second = isBuild ? "G_Build007" : "G_Guardian007";
        const auto power = [&] { return isBuild ? Data().incGold : Data().GetGuardianAllAtk(); };
        const std::vector<std::string>& slots = Data().CardEquipList(isBuild);
        Own(first, 1, 1);
        Own(second, 1, 1);
        const BigAmount bare = power();

        OpenCollection(isBuild);
        Equip(first);
        ExpectToast("Noti_NoSlot");
        // The first tap opens the first slot. The second falls on the lock of the next one, which
        // is refused and must stay locked.
        Tap("Badge/Lock");
        Wait(1.3);
        Tap("Badge/Lock");
        ExpectToast("Noti_CardLock");
        EXPECT_EQ(slots[1], kSlotLock);

        Equip(first);
        const BigAmount withFirst = power();
        EXPECT_GT(withFirst, bare);
        EXPECT_TRUE(Shown(first + "/Owned/Equipped"));

        // With the only open slot taken, the page waits for a choice of slot. Back gives up the
        // choice and leaves the first card in place; the second try picks Slot1 and swaps.
        Equip(second);
        EXPECT_EQ(PageState(), "gatcha");
        Back();
        EXPECT_EQ(slots[0], first);
        Equip(second);
        Press("Slot1");
        EXPECT_EQ(slots[0], second);
        EXPECT_GT(power(), withFirst);
        EXPECT_FALSE(Shown(first + "/Owned/Equipped"));

        Equip("Slot1");
        EXPECT_EQ(slots[0], kSlotNone);
        EXPECT_EQ(power(), bare);
        Back();
    }
}

TEST_F(CardsTest, OneCardIsLevelledThenEvolvedWithIncomeAndAttackFollowing) {
    StartWithJade();
    const int top = Data().cardMaxLv;
    for (const bool isBuild : {true, false}) {
        SCOPED_TRACE(isBuild);
        const std::string card = isBuild ? "G_Build001" : "G_Guardian001";
        const std::string next = isBuild ? "G_Build002" : "G_Guardian002";
        const auto power = [&] { return isBuild ? Data().incGold : Data().GetGuardianAllAtk(); };
        // Enough copies for one level and then two evolved cards. If the two levels cost 4 and 5
        // copies, 14 are given: 4 pay for the level, and the remaining 10 become 2 copies of the
        // next card.
        Own(card, top - 1, Data().GetCardMaxExp(top - 1) + 2 * Data().GetCardMaxExp(top));
        CardSide{isBuild}.NewCards() = {card};
        OpenCollection(isBuild);
        Tap(next);
        ExpectToast("Noti_NoCard");
        Tap(card);
        EXPECT_FALSE(Shown(card + "/Owned/New"));

        BigAmount before = power();
        Press("Body/Enhance");
        Wait(0.5);
        EXPECT_EQ(Data().cardDatas[card].lv, top);
        EXPECT_GT(power(), before);
        // The space before the number keeps 10% from matching the end of 110%.
        EXPECT_THAT(TextOf("GatchaInfo/Window/Body/Owned/Value"),
                    HasSubstr(fmt::format(" {}%", Data().GetCardValue(card, true))));
        EXPECT_EQ(TextOf("Body/Enhance"), Tr("CardInfo_Revolution"));

        before = power();
        Tap("Body/Enhance");
        EXPECT_EQ(Data().cardDatas[next], (CardData{.isGet = true, .lv = 1, .exp = 2}));
        EXPECT_GT(power(), before);
        SkipAndClose();
        Tap("Body/Enhance");
        ExpectToast("Noti_NoCardExp");
        Back();
        Back();
    }
}

TEST_F(CardsTest, EnhancingAllPagesThroughEvolutionsAndThenLevels) {
    StartWithJade();
    const int top = Data().cardMaxLv;
    // Takes every second row, 17 cards in all, at the top level with copies for three evolutions
    // each. Their results fill two pages, which the button texts below tell apart.
    for (int i = 0; i < 34; i += 2)
        Own(GatchaCardData::GetEntity(i)->name, top, 3 * Data().GetCardMaxExp(top));
    OpenCollection();
    const BigAmount income = Data().incGold;
    Tap("AllEnhance");
    EXPECT_GT(Data().incGold, income);
    Back();
    EXPECT_EQ(TextOf("GatchaRevolution/Close"), Tr("Btn_Next"));
    Tap("GatchaRevolution/Close");
    Back();
    EXPECT_EQ(TextOf("GatchaRevolution/Close"), Tr("CardInfo_Enhance"));
    Tap("GatchaRevolution/Close");
    EXPECT_TRUE(Shown("GatchaUpgrade"));
    SkipAndClose();
    EXPECT_EQ(PageState(), "subpage");
    // The same tap evolves first and levels afterwards, so the copies gained by evolving can
    // already pay for levels.
    EXPECT_GT(Data().cardDatas["G_Build002"].lv, 1);

    // The last index is kPageSize itself, which makes one card more than a page holds, so a second
    // page must follow.
    for (size_t i = 0; i <= GatchaUpgrade::kPageSize; ++i) {
        Own(GatchaCardData::GetEntity(static_cast<int>(i))->name, 1, Data().GetCardMaxExp(1));
    }
    // Own left the bonuses as they were. They are renewed before the income is noted, so the rise
    // afterwards comes from levelling alone.
    Data().SetCardBonusGet(true);
    Data().RenewIncomes();
    const BigAmount levelled = Data().incGold;
    Tap("AllEnhance");
    EXPECT_GT(Data().incGold, levelled);
    SkipAndClose();
    EXPECT_TRUE(Shown("GatchaUpgrade"));
    SkipAndClose();
    Tap("AllEnhance");
    ExpectToast("Noti_NoCardExp");
}

TEST_F(CardsTest, BonusToastsCountOneAfterAnother) {
    StartWithJade();
    GameManager::instance->StartIncreaseEffect(true, 0, 10, 30);
    GameManager::instance->StartIncreaseEffect(true, 2, 50, 50);
    std::string seen;
    std::string last;
    // Samples each frame and notes only changes, with | for a hidden panel. The effect from 10 to
    // 30 shows ten steps, 10 to 19, then jumps to its end; the one from 50 to 50 shows a single
    // value, and only after the first panel has gone.
    for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame, Step()) {
        const std::string now = Shown("IncreaseNum/Panel") ? TextOf("Panel/Texts/Amount") : "|";
        if (std::exchange(last, now) != now) seen += now;
    }
    EXPECT_EQ(seen, "10%11%12%13%14%15%16%17%18%19%30%|50%|");
}

}  // namespace
}  // namespace tavern
