/*
 * Drives the shop rows and the stand through the running game's UI, and checks that what a row
 * shows agrees with what a purchase takes and gives. A typical test starts a game from a JSON
 * fragment with Begin, picks a bulk mode with Choose, then compares Price, Buy and Level. Wallet,
 * levels and modes live in the shared data behind Data(), so a test that needs several games calls
 * Quit before the next Begin. Press turns the gold gained at the stand into a number of taps.
 */
#include <cmath>

#include <fmt/format.h>

#include "app/game.h"
#include "engine/render/particle_system.h"
#include "engine/ui/input.h"
#include "flow/game_manager.h"
#include "game/game_fixture.h"
#include "production/build.h"
#include "production/product2.h"
#include "production/product_num.h"
#include "production/simple_change_btn.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

using testing::Contains;
using testing::HasSubstr;

class RowsTest : public GameTest {
protected:
    static std::string AmountText(const BigAmount& amount) {
        return GoldStringChanger::GetGoldString(amount);
    }
    static int Level(const std::string& row) {
        return Data().Lv(row.starts_with('E') ? DataType::build : DataType::guardian, row);
    }

    void Begin(std::string save, const BigAmount& hotteok = 0) {
        StartMidGame({.save = std::move(save), .hotteok = hotteok});
    }

    void Show(const std::string& row) {
        if (!Shown(row)) Tap(row.starts_with('E') ? "Tabs/Build" : "Tabs/Food");
        Wait(0.5);
        ScrollTo(row + "/Buy");
    }

    void Choose(UpgradeBtnGrade mode) {
        // chosen has to be a reference: the loop reads it again after each tap to see which mode
        // the header has moved on to, and a copy would keep the old one. Five taps are the limit,
        // so a mode that does not come up ends the loop instead of hanging it.
        const UpgradeBtnGrade& chosen = Shown("FoodPage") ? Data().guardianBtnGrade : Data().buildBtnGrade;
        for (int taps = 0; taps < 5 && chosen != mode; ++taps) Tap("Header/Bulk");
    }

    BuyRow& Row(const std::string& row) { return *Find(row).Get<BuyRow>(); }

    // The price of the level after `level`, before any discount.
    static BigAmount OneLevelAt(const std::string& row, int level) {
        // Growth is BuyPercent over 100. A percent of 110 prices E001 at level 2 at 1.1 * 1.1 =
        // 1.21 times Buy, but the stand and the G rows at level 2 at only 1.1 times their base,
        // since their exponent is one lower.
        if (row.starts_with('G')) {
            const GuardianData& data = *GuardianData::GetEntity(row);
            return BigAmount(data.G_Upgrade) * BigAmount(data.BuyPercent / 100.0).Pow(level - 1);
        }
        const BuildData& data = *BuildData::GetEntity(row);
        return BigAmount(data.Buy) *
               BigAmount(data.BuyPercent / 100.0).Pow(row == kStandRow ? level - 1 : level);
    }
    std::string Price(const std::string& row) { return Row(row).upgradeBtn->amount->Text(); }
    bool LooksAffordable(const std::string& row) { return !Shown(row + "/Buy/Savings"); }

    // Answers what it cost.
    BigAmount Buy(const std::string& row) {
        // Measured from the wallet on both sides of the tap, not from the row's label. A refused
        // tap answers 0, and gold earned meanwhile lowers the answer, even below 0.
        const BigAmount before = Data().nowGold();
        Tap(row + "/Buy");
        return before - Data().nowGold();
    }

    // Puts the pointers down on the stand together, and answers how many taps' worth that frame paid.
    double Press(std::initializer_list<int64_t> pointers) {
        // The pointers go down before the one Step, so the gain belongs to a single frame; the
        // releases come after the measurement. With a buildInc of 8, a gain of 20 answers 2.5.
        const BigAmount before = Data().nowGold();
        const Vec2 point = TapPoint("E000/Touch");
        for (const int64_t id : pointers) Input::Current().PointerDown(id, point);
        Step();
        const BigAmount gain = Data().nowGold() - before;
        for (const int64_t id : pointers) Input::Current().PointerUp(id, point);
        Wait(0.1);
        return (gain / Data().buildInc[kStandRow]).ToDouble();
    }
};

TEST_F(RowsTest, TheStandAnswersInTheFrameOfThePress) {
    Begin(R"({"buildLv": {"E000": 7}})");
    EXPECT_EQ(Press({1}), 1);
    EXPECT_EQ(TextOf("TapEffects/Number"), "+" + AmountText(Data().buildInc[kStandRow]));
    EXPECT_EQ(Press({Input::kMouse}), 2.5);
    EXPECT_EQ(Press({1, 2}), 2);
    EXPECT_EQ(Press({1, 2, 3}), 0);

    Wait(1);
    EXPECT_FALSE(Shown("TapEffects/Number"));
}

// The production-effects setting hides the bursts of taps, but the double booster's repeat is the booster's
// own show and bursts all the same.
TEST_F(RowsTest, TheDoubleBoostersRepeatBurstsAlsoWithProductionEffectsOff) {
    Begin(R"({"buildLv": {"E000": 7}, "doubleBoosterEffectTime": 600})");
    const Product2& stand = *Find("E000").Get<Product2>();
    const std::array<const ParticleSystem*, 2> bursts{stand.touchParticle, stand.particleBig};
    const auto live = [&bursts](size_t i) { return bursts[i]->ParticleCount(); };
    for (const bool isOff : {false, true}) {
        SCOPED_TRACE(isOff ? "effects off" : "effects on");
        Data().isOffProductEffect = isOff;
        Wait(1);  // until the last round's bursts have died out
        const BigAmount before = Data().nowGold();
        const Vec2 point = TapPoint("E000/Touch");
        Input::Current().PointerDown(1, point);
        Step();
        Input::Current().PointerUp(1, point);
        // Counted in the tap's own frame, before the repeat. What the later count adds is the
        // repeat's, so with effects off the counts must go from 0 to more.
        const std::array<int, 2> atTap{live(0), live(1)};
        for (size_t i = 0; i < bursts.size(); ++i) EXPECT_EQ(atTap[i] > 0, !isOff) << i;

        Wait(0.07);
        EXPECT_EQ(Data().nowGold() - before, Data().buildInc[kStandRow] * 2) << "the repeat has paid";
        for (size_t i = 0; i < bursts.size(); ++i) EXPECT_GT(live(i), atTap[i]) << i;
    }
}

TEST_F(RowsTest, TheAutoTapPaysOutOfSightAndShutsOutFingers) {
    Begin({});
    GameManager& hub = *GameManager::instance;
    hub.isSkill1On = true;
    EXPECT_EQ(Press({1}), 0);

    Show("G001");
    const BigAmount before = Data().nowGold();
    hub.product->ProductAutoAnim();
    EXPECT_EQ(Data().nowGold() - before, Data().buildInc[kStandRow]);
}

// Taps come faster than numbers can be read: under the auto-tap and under two drumming fingers only a few
// numbers are read at once, none drawn over another, and a quick second tap adds into the first.
TEST_F(RowsTest, TapNumbersStayFewAndApart) {
    Begin(R"({"buildLv": {"E000": 7}})");
    const Node& layer = Find("TapEffects");
    const BigAmount gain = Data().buildInc[kStandRow];
    size_t mostLive = 0;
    // Answers whether they were, so that a pile is reported once.
    const auto expectReadable = [&](const char* while_) {
        // Children without a ProductNum and numbers no longer live are passed over. More than four
        // numbers also answer false, which lets the callers break at the first bad frame instead
        // of repeating the failure up to 120 times.
        std::vector<Rect> live;
        for (const auto& child : layer.children()) {
            const ProductNum* number = child->Get<ProductNum>();
            if (number && number->IsLive()) live.push_back(number->Shown());
        }
        // Kept over all frames for the check after the auto-tap: without it, a layer that drew no
        // numbers would pass as readable.
        mostLive = std::max(mostLive, live.size());
        EXPECT_LE(live.size(), 4u) << while_;
        bool apart = live.size() <= 4;
        for (size_t i = 0; i < live.size(); ++i) {
            for (size_t j = i + 1; j < live.size(); ++j) {
                EXPECT_FALSE(live[i].Overlaps(live[j])) << while_;
                apart = apart && !live[i].Overlaps(live[j]);
            }
        }
        return apart;
    };

    Press({1});
    Press({1});
    EXPECT_EQ(TextOf("TapEffects/Number"), "+" + AmountText(gain * 2));
    Wait(1);

    Hub().SetSkill_AutoTouch(true);
    const BigAmount before = Data().nowGold();
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        if (!expectReadable("auto-tap")) break;
    }
    // Twenty gains in 120 frames is one per six frames on average, so pay is held to the taps and
    // not to the few numbers drawn.
    EXPECT_GE(Data().nowGold() - before, gain * 20) << "every automatic tap still pays";
    EXPECT_GE(mostLive, 2u);
    Hub().SetSkill_AutoTouch(false);
    Wait(1);

    const Vec2 middle = TapPoint("E000/Touch");
    const std::array<Vec2, 2> fingers{middle - Vec2{70, 0}, middle + Vec2{70, 30}};
    for (int frame = 0; frame < 90; ++frame) {
        // The two remainders repeat every six frames: finger 1 goes down at frame 0 and up at 4,
        // finger 2 goes down at 3 and up at 7. So a press lands every third frame, and the two
        // fingers overlap for one.
        const int64_t id = 1 + frame % 2;
        if (frame % 3 == 0) Input::Current().PointerDown(id, fingers[id - 1]);
        if (frame % 3 == 1) Input::Current().PointerUp(id, fingers[id - 1]);
        Step();
        if (!expectReadable("drumming")) break;
    }
}

TEST_F(RowsTest, EachModeChargesWhatItsButtonShowed) {
    const struct {
        std::string row;
        int nextCount;
    } rows[] = {{"E000", 25}, {"E001", 7}, {"G001", 7}};
    constexpr int kLevel = 303;

    for (const auto& [row, nextCount] : rows) {
        SCOPED_TRACE(row);
        Begin(
            fmt::format(R"({{"{}": {{"{}": {}}}}})", row[0] == 'E' ? "buildLv" : "guardianLv", row, kLevel));
        Show(row);
        const std::pair<UpgradeBtnGrade, int> modes[] = {{UpgradeBtnGrade::Next, nextCount},
                                                         {UpgradeBtnGrade::x1, 1},
                                                         {UpgradeBtnGrade::x10, 10},
                                                         {UpgradeBtnGrade::x100, 100}};
        for (const auto& [mode, count] : modes) {
            // Refilled for each mode so that the last purchase cannot limit this one. The level
            // does carry over: E000 goes 303, 328, 329, 339, 439.
            Data().SetNowGold(1e36);
            Choose(mode);
            const std::string shown = Price(row);
            const int level = Level(row);
            EXPECT_EQ(AmountText(Buy(row)), shown);
            EXPECT_EQ(Level(row), level + count);
        }

        // Max follows the wallet, and leaves too little for one more level.
        Choose(UpgradeBtnGrade::Max);
        Data().SetNowGold(1e50);
        Wait(0.3);
        const std::string shown = Price(row);
        EXPECT_EQ(AmountText(Buy(row)), shown);
        const int level = Level(row);
        Buy(row);
        EXPECT_EQ(Level(row), level);
        EXPECT_GE(Data().nowGold(), 0);
        Quit();
    }
}

TEST_F(RowsTest, NearTheHighestLevelAnOfferShowsAndChargesOnlyTheLevelsThatFit) {
    Begin({});
    // The cap is read from a running game, so one is started and quit for that alone; the saves
    // below are written relative to it.
    const int most = Data().maxUpgradeLV;
    Quit();
    {
        SCOPED_TRACE("the price of the levels that fit");
        Begin(fmt::format(R"({{"buildLv": {{"E001": {}}}, "buildBtnGrade": 1}})", most - 2));
        const BuildData& data = *BuildData::GetEntity("E001");
        const BigAmount growth = data.BuyPercent / 100.0;
        const BigAmount first = BigAmount(data.Buy) * growth.Pow(most - 2);
        // Two levels are left, costing first and first * growth, so the offer is first * (growth +
        // 1): with a growth of 1.1, 2.1 times first. A wallet of three times first covers a growth
        // of up to 2.
        Data().SetNowGold(first * 3);
        EXPECT_EQ(Price("E001"), AmountText(first * (growth + 1)));
        EXPECT_NEAR((Buy("E001") / first).ToDouble(), 1 + growth.ToDouble(), 1e-6);
        Quit();
    }

    const UpgradeBtnGrade modes[] = {UpgradeBtnGrade::x1, UpgradeBtnGrade::x10, UpgradeBtnGrade::x100,
                                     UpgradeBtnGrade::Next, UpgradeBtnGrade::Max};
    for (const std::string row : {"E000", "E017", "G018"}) {
        for (const UpgradeBtnGrade mode : modes) {
            SCOPED_TRACE(fmt::format("{} in mode {}", row, static_cast<int>(mode)));
            Begin(fmt::format(R"({{"{}": {{"{}": {}}}}})", row[0] == 'E' ? "buildLv" : "guardianLv", row,
                              most - 2));
            Show(row);
            // Far more than two levels cost, yet near enough for the charge to be seen in the wallet.
            Data().SetNowGold(OneLevelAt(row, most - 2) * 1000);
            Choose(mode);
            Wait(0.3);
            const std::string shown = Price(row);
            EXPECT_EQ(AmountText(Buy(row)), shown);
            // Starting two below the cap, x1 ends at most - 1; the other modes, x100 included, are
            // cut to the two levels left.
            EXPECT_EQ(Level(row), mode == UpgradeBtnGrade::x1 ? most - 1 : most);
            if (Level(row) == most) {
                EXPECT_EQ(TextOf(row + "/Buy/Face/Caption"), Tr("Btn_MaxLV"));
                EXPECT_FALSE(Shown(row + "/Buy/Face/Price"));
                for (const UpgradeBtnGrade other : modes) {
                    Choose(other);
                    EXPECT_LE(Buy(row), 0);
                }
                EXPECT_EQ(Level(row), most);
            }
            EXPECT_GE(Data().nowGold(), 0);
            Quit();
        }
    }
}

TEST_F(RowsTest, ALockedRowFollowsTheWalletSellsOneLevelAndRevealsTheNext) {
    Begin(R"({"buildBtnGrade": 2})");
    // At level 0 the growth has exponent 0, so the first level costs plain Buy; the mode from the
    // save does not enlarge the offer of a locked row.
    const double price = BuildData::GetEntity("E001")->Buy;
    EXPECT_EQ(TextOf("E001/Name"), "????");
    EXPECT_EQ(Price("E001"), AmountText(price));
    EXPECT_FALSE(Shown("E002"));

    Data().SetNowGold(price - 1);
    EXPECT_EQ(Buy("E001"), 0);
    Data().SetNowGold(price);
    Wait(0.12);
    EXPECT_TRUE(LooksAffordable("E001"));
    EXPECT_TRUE(Shown("E001/Buy/RedDot"));
    // Becoming affordable was given 0.12 s to show, but running short has to show with no wait at
    // all.
    Data().SetNowGold(0);
    EXPECT_FALSE(LooksAffordable("E001"));
    EXPECT_FALSE(Shown("E001/Buy/RedDot"));

    Data().SetNowGold(price);
    Buy("E001");
    EXPECT_EQ(Level("E001"), 1);
    EXPECT_EQ(TextOf("E001/Name"), Tr("E001_Name"));
    EXPECT_EQ(Data().incGold, Data().buildInc["E001"]);
    EXPECT_GT(Data().incGold, 0);
    EXPECT_TRUE(Shown("E002"));
    EXPECT_FALSE(Shown("E003"));
    EXPECT_TRUE(Shown("E001/Banner"));
}

TEST_F(RowsTest, FirstPurchasesAreReportedToThePlatform) {
    Begin({}, 1e30);
    DesktopPlatform& platform = game().platform();
    platform.games.SignIn(Data(), SignInMode::interactive, [](const std::string&) {});
    Wait(0.5);
    for (const char* row : {"E001", "E002", "E003", "G002"}) {
        Show(row);
        Buy(row);
        Wait(2.1);
    }
    EXPECT_THAT(platform.LoggedEvents(), Contains(HasSubstr("NoKnowUpgrade")));
    EXPECT_EQ(platform.games.Progress("achieve46"), 100);
    EXPECT_EQ(platform.games.Progress("achieve47"), 0);
    EXPECT_EQ(platform.games.Progress("achieve51"), 100);
}

TEST_F(RowsTest, TheRebirthDiscountIsOnTheFirstPricesShown) {
    Begin({});
    std::string levels;
    // The entries are joined with a comma in front of each, so the first comma has to go, which
    // substr(1) does. An empty table would make that call throw.
    for (const RebirthData& row : RebirthData::All()) levels += fmt::format(R"(,"{}": 5)", row.name);
    Quit();
    Begin(fmt::format(R"({{"rebirthLv": {{{}}}}})", levels.substr(1)));
    // Without a discount the last check would compare the plain price with itself. A value of 0.2
    // turns 100 into 80.
    ASSERT_GT(Data().rebirthCostSaleMulty, 0);
    const BigAmount price = BuildData::GetEntity("E001")->Buy;
    EXPECT_EQ(Price("E001"), AmountText(price - price * Data().rebirthCostSaleMulty));
}

TEST_F(RowsTest, PassingMilestonesIsCelebratedOnce) {
    Begin(R"({"buildLv": {"E001": 14}, "buildBtnGrade": 2})", 1e30);
    EXPECT_FALSE(Shown("E001/UpgradeEffect"));
    Buy("E001");
    // One purchase passes six milestones, and their factors multiply: a base of 2 gives 2 to the
    // 6th, 64, announced as an increase of (64 - 1) * 100 = 6300 percent.
    EXPECT_DOUBLE_EQ(Data().IncreaseCount, std::pow(Data().baseBuildLvMulty, 6));
    EXPECT_THAT(TextOf("E001/UpgradeEffect"), HasSubstr(AmountText((Data().IncreaseCount - 1) * 100) + "%"));
    Wait(2.5);
    EXPECT_FALSE(Shown("E001/UpgradeEffect"));
    EXPECT_FLOAT_EQ(Find("E001").Get<Build>()->baseGauge->value(), 4 / 20.0f);
}

TEST_F(RowsTest, StaffRaiseTheirFacilityAndTheTwinsShowHalfTheirPower) {
    Begin(R"({"buildLv": {"E006": 1}, "guardianLv": {"G007": 1}})", 1e30);
    Data().SetBuildGuardianMulty("G007", 0.5);
    // Renewed before the baseline is taken, so that the rise below comes from the purchase and not
    // from the multiplier just set.
    Data().RenewIncomes();
    const BigAmount income = Data().incGold;
    Show("G007");
    Buy("G007");
    EXPECT_GT(Data().incGold, income);
    EXPECT_EQ(Row("G007").yield.amount->Text(),
              GoldStringChanger::GetDamageString(Data().guardianAtk["G007"] * 0.5));
    EXPECT_THAT(TextOf("G007/Details/Speed"), HasSubstr(FormatN2(2.0 / Data().guardianSpeed["G007"])));

    Show("G008");
    Data().RenewAttacks();
    EXPECT_EQ(Row("G008").yield.amount->Text(), "??");
}

TEST_F(RowsTest, ABannerSweepsOnceAndOnlyASkippableOneGivesWayToATap) {
    Begin(R"({"buildLv": {"E001": 1}})");
    Build& row = *Find("E001").Get<Build>();
    row.OpenEvent(false);
    Wait(1);
    EXPECT_EQ(TextOf("Banner/Words/Subtitle"), Tr("E001_Name"));
    // Asking again during a sweep neither restarts it nor makes it skippable: the tap leaves the
    // banner up, and some 1 + 1.05 s after the first call it is gone.
    row.OpenEvent(true);
    Tap("E001/Banner");
    EXPECT_TRUE(Shown("E001/Banner"));
    Wait(1.05);
    EXPECT_FALSE(Shown("E001/Banner"));

    row.OpenEvent(true);
    Wait(1);
    Tap("E001/Banner");
    EXPECT_FALSE(Shown("E001/Banner"));
    // The skipped sweep would have ended about a second from here. At 1.5 s that moment is past,
    // so a leftover ending would show by closing this banner.
    row.OpenEvent(false);
    Wait(1.5);
    EXPECT_TRUE(Shown("E001/Banner")) << "the skipped sweep's end must not cut this one short";
}

TEST_F(RowsTest, RowsOutOfViewDoNoWorkAndCatchUpWhenTheyReturn) {
    Begin(R"({"buildLv": {"E001": 5, "E017": 1}})");
    BuyRow& first = Row("E001");
    EXPECT_FALSE(Shown("E009"));
    ScrollTo("E017/Buy");
    EXPECT_FALSE(first.IsRunning());

    const std::string single = first.upgradeBtn->amount->Text();
    Choose(UpgradeBtnGrade::x100);
    // Out of view, the label keeps its old price although the mode has changed; it is brought up
    // to date on return.
    EXPECT_EQ(first.upgradeBtn->amount->Text(), single);
    ScrollTo("E001/Buy");
    EXPECT_NE(Price("E001"), single);
    EXPECT_FALSE(Shown("E001/UpgradeEffect"));
}

TEST_F(RowsTest, TheCompactListSellsTheSameLevelsAndIsRemembered) {
    Begin(R"({"isBuildSimple": true})", 1e30);
    Buy("E001");
    Buy("E002");
    EXPECT_EQ(Find("CompactList/Scroll/Content/E001").position.y, Find("E002").position.y);

    // Leaves the compact list. E002's real name in the full list shows that the purchase made
    // there counts here too, and the restart must keep this switch, not the isBuildSimple the save
    // began with.
    GameManager::instance->buildSimple->OnTouch();
    Wait(1);
    EXPECT_FALSE(Shown("CompactList"));
    EXPECT_EQ(TextOf("E002/Name"), Tr("E002_Name"));
    ScrollTo("E003/Buy");

    Restart();
    WaitForTavern();
    EXPECT_FALSE(Shown("CompactList"));
}

}  // namespace
}  // namespace tavern
