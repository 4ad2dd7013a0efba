/*
 * Checks how cards are drawn, levelled, evolved and equipped, and what they add to income. The
 * fixture pins costs, bonuses and draw shares to small round figures before launching. Tests then
 * write cardDatas and the equip list directly, run one DataManager operation and compare what is
 * left, so cached results such as buildInc change only once an operation recomputes them.
 */
#include "state/state_test.h"
#include "tables/content_tables.h"

namespace tavern {
namespace {

using testing::ElementsAre;

constexpr const char* kFirst = "G_Build001";
constexpr const char* kSecond = "G_Build002";
constexpr const char* kLast = "G_Build035";

class Cards : public StateTest {
protected:
    Cards() {
        Pin("CardMaxLv", 12);
        Pin("CardMaxExp", 5);
        // Level 1 costs 2, level 2 costs 3, and so on up to 11 at level 10.
        for (int level = 1; level <= 10; ++level) Pin(fmt::format("CardExp{}", level), level + 1);
        Pin<GatchaCardData>(kAllRows, [](GatchaCardData& row) {
            row.GetBase = 2.5, row.GetUp = 0.5, row.EquipBase = 10, row.EquipUp = 10;
            // Seven cards share grade 1 and three share grade 2, so 70% and 30% both come to 10% a
            // card.
            row.Grade = row.Index < 7 ? 1 : row.Index < 10 ? 2 : 3;
        });
        Pin<GatchaPercentData>(kAllRows, [](GatchaPercentData& row) {
            row.MaxEXP = 10, row.Grade1 = 7000, row.Grade2 = 3000, row.Grade3 = row.Index * 1000;
        });
        Launch();
    }
};

TEST(Picker, WalksItsWeightsInOrder) {
    Gatcha<char> picker;
    picker.Add('0', 0);
    picker.Add('a', 1);
    picker.Add('b', 1);
    picker.Add('c', 2);
    // The weights add up to 4, so 'a' covers shares from 0 up to 0.25, 'b' up to 0.5 and 'c' the
    // rest. A zero weight is passed over even at share 0, and a share of 1 falls off the end and
    // gives the first entry.
    for (const auto& [share, target] :
         std::map<float, char>{{0, 'a'}, {0.24f, 'a'}, {0.25f, 'b'}, {0.5f, 'c'}, {0.99f, 'c'}, {1, '0'}}) {
        EXPECT_EQ(picker.At(share), target) << share;
    }
    picker.Clear();
    EXPECT_THROW(picker.At(0), std::out_of_range);
}

TEST_F(Cards, AGradesShareIsSplitAmongItsCards) {
    for (int draw = 0; draw < 10'000; ++draw) data().GetCard(true);
    for (const GatchaCardData& row : GatchaCardData::All()) {
        const CardData& card = data().cardDatas[row.name];
        EXPECT_EQ(card.isGet, row.Grade < 3) << row.name;
        // 10,000 draws at 10% make 1000 a card with a standard deviation of 30, so 120 allows four
        // of them.
        EXPECT_NEAR(card.exp, row.Grade < 3 ? 1000 : 0, 120) << row.name;
    }
}

TEST_F(Cards, TheCollectionLevelRisesAtEachThresholdUpToTheLast) {
    for (const auto& [exp, level] :
         std::map<int, int>{{0, 1}, {9, 1}, {10, 2}, {139, 14}, {140, 15}, {999, 15}}) {
        data().SetCollectLv(false, exp);
        EXPECT_EQ(data().collectLvG, level) << exp;
    }
    EXPECT_EQ(data().collectLvB, 1);
    EXPECT_EQ(DataManager::GetCollectLvExp(15), 0);
}

TEST_F(Cards, OwnedBonusesAddAndEquippedOnesMultiply) {
    data().cardDatas[kFirst] = {true, 1, 0};
    // Pays for levels 1, 2 and 3 and leaves 1 over, which ends at level 4.
    data().cardDatas[kSecond] = {true, 1, 2 + 3 + 4 + 1};
    data().cardEquipListB = {kFirst, kSlotNone, kSecond, "G_Gone", kSlotLock};
    // Read before anything recomputes, so this is the tap without card bonuses.
    const BigAmount tap = data().buildInc[kStandRow];

    EXPECT_EQ(data().CardAllLvUp(true), (OrderedMap<int>{{kSecond, 1}}));
    EXPECT_EQ(data().cardDatas[kSecond], (CardData{true, 4, 1}));
    // Owning gives 2.5 at level 1 and 2.5 + 3 * 0.5 = 4 at level 4, counted as a whole 6%. The
    // equipped cards multiply separately, by 10% and by 10 + 3 * 10 = 40%.
    EXPECT_THAT(data().buildInc[kStandRow], IsAbout(tap * (1.06 * 1.1 * 1.4)));
    EXPECT_EQ(data().cardGetBonusG, 1);
    // Level 11 has no pinned cost of its own and keeps that of level 10; the top level 12 uses
    // CardMaxExp.
    for (const auto& [level, cost] : std::map<int, int>{{0, 0}, {9, 10}, {10, 11}, {11, 11}, {12, 5}}) {
        EXPECT_EQ(data().GetCardMaxExp(level), cost) << level;
    }
}

TEST_F(Cards, ATopCardEvolvesIntoTheNextButTheLastOneNever) {
    data().cardDatas[kLast] = {true, 12, 50};
    data().SetUpgradeCardNoti(true);
    EXPECT_FALSE(data().isGatchaUpgradeBuildNoti);
    EXPECT_FALSE(data().IsCardRevolution(kAllRows, true));
    EXPECT_FALSE(data().CardLvUp(kLast, true, false));
    EXPECT_EQ(data().CardEachRevolution(kLast, true, false), 0);

    // Evolving costs 5, so 11 pays for two and leaves 1.
    data().cardDatas[kFirst] = {true, 12, 11};
    data().SetUpgradeCardNoti(true);
    EXPECT_TRUE(data().isGatchaUpgradeBuildNoti);
    const CardEvolutions result = data().CardAllRevolution(true);
    EXPECT_EQ(result.spent, (OrderedMap<int>{{kFirst, 10}}));
    EXPECT_EQ(result.gained, (OrderedMap<int>{{kSecond, 2}}));
    EXPECT_EQ(data().cardDatas[kFirst], (CardData{true, 12, 1}));
    EXPECT_EQ(data().cardDatas[kSecond], (CardData{true, 1, 2}));
}

TEST_F(Cards, SlotsFollowTheBestStageUnlessOpened) {
    for (int slot = 1; slot <= kBuildSlotCount; ++slot) Pin(fmt::format("CardLockB{}", slot), slot * 100);
    data().ach_bestStageNum = 200;
    // The best stage 200 reaches slot 2 but not slot 3, which falls back to locked. Slots already
    // opened or filled stay as they are, and the short list is padded with locks.
    data().cardEquipListB = {kSlotNone, kSlotLock, kSlotReady, kFirst};
    data().SetCardEquipLock(true);
    EXPECT_THAT(data().cardEquipListB, ElementsAre("None", "Ready", "Lock", kFirst, "Lock", "Lock", "Lock"));
}

}  // namespace
}  // namespace tavern
