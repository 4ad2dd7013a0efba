/*
 * Sets up a game state and checks which notification dots light up for it. The fixture pins prices
 * so that tabs come within reach at different amounts of gold, then launches a game. A test
 * changes data() or the fake scene and calls Shown(), which has the badges worked out afresh and
 * collects the lit ones into a set, so a dot too many fails as surely as one missing.
 */
#include "state/state_test.h"
#include "tables/content_tables.h"

namespace tavern {
namespace {

class Badges : public StateTest {
protected:
    Badges() {
        // At 100 gold no dot may light, so a check that looked at the 50-gold rows instead of E001
        // would show.
        Pin<BuildData>(kAllRows, [](BuildData& row) { row.Buy = row.name == "E001" ? 200 : 50; });
        Pin<GuardianData>(kAllRows, [](GuardianData& row) { row.G_Open = 300; });
        Pin<BeefUpData>(kAllRows, [](BeefUpData& row) { row.Cost = 400, row.Grade = row.isBuild ? 2 : 1; });
        // The free buy-all entry is in the list too, and must not light treasure at 100 gold.
        Pin<UpgradeData>(kAllRows, [](UpgradeData& row) { row.Cost = row.name == kBuyAllUpgrade ? 0 : 150; });
        Pin("RebirthPossbleSt", 150);
        Pin("CardLockB1", 0);
        Launch(R"({"adCashCount": 0})");
    }

    static std::set<Badge> Shown() {
        data().SetNoti(BadgeGroup::all);
        std::set<Badge> shown;
        for (int badge = 0; badge < kBadgeCount; ++badge) {
            if (data().IsBadgeOn(Badge{badge})) shown.insert(Badge{badge});
        }
        return shown;
    }
};

TEST_F(Badges, OnlyTheNextThingToBuyLightsItsTab) {
    using enum Badge;
    scene.upgradeOnList = {kBuyAllUpgrade, "U_A0002"};
    for (const auto& [gold, shown] : std::map<int, std::set<Badge>>{
             {100, {}},
             {150, {treasure}},
             {200, {treasure, build}},
             {300, {treasure, build, guardian}},
             {400, {treasure, build, guardian, beefUp, upgradeGold}},
         }) {
        data().SetNowGold(gold);
        EXPECT_EQ(Shown(), shown) << gold;
    }
    data().SetNowGold(100);
    // Half off brings E001 from 200 to exactly 100. Treasure stays dark although half of 150 would
    // be affordable, so this discount must not reach it.
    data().rebirthCostSaleMulty = 0.5;
    EXPECT_EQ(Shown(), std::set{build});
}

TEST_F(Badges, ASlotThatCanBeOpenedMarksTheCardButton) {
    data().upgradeOpen["U_A0130"] = true;
    EXPECT_EQ(Shown(), std::set{Badge::build});
    EXPECT_EQ(scene.Times("card mark true"), 1);
}

TEST_F(Badges, TheRebirthDotShowsOnlyBeforeTheFirstRebirth) {
    Node& dot = engine.scene().AddChild("Dot");
    DataManager::BindBadge(Badge::rebirth, dot);
    EXPECT_FALSE(dot.activeSelf());
    // Clearing 149 arrives at the pinned 150, and Clear has to refresh the dot by itself.
    data().stageNum = 149;
    data().Clear();
    EXPECT_TRUE(dot.activeSelf());
    data().ach_rebirthCount = 1;
    data().SetNoti(BadgeGroup::rebirth);
    EXPECT_FALSE(dot.activeSelf());
}

TEST_F(Badges, AWaitingCollectionRewardOutranksAFreeOffer) {
    data().adGetCardCount = {0, 1};
    scene.openDraws = {true, false};
    EXPECT_EQ(Shown(), std::set<Badge>{});
    scene.openDraws = {true, true};
    EXPECT_EQ(Shown(), std::set{Badge::shopAD});
    scene.status.isNoAd = true;
    EXPECT_EQ(Shown(), std::set<Badge>{});
    scene.status.isNoAd = false;

    data().collectLvB = 2;
    // The reward flag is worked out here, so this call must come before Shown() reads it.
    data().IsGetRewardOn();
    EXPECT_EQ(Shown(), std::set{Badge::shop});
    data().collectRewardB[0] = true;
    data().IsGetRewardOn();
    EXPECT_EQ(Shown(), std::set{Badge::shopAD});
}

}  // namespace
}  // namespace tavern
