/*
 * Plays the game through bots at its two ends. The opening is played from the start with three
 * seeds, and the player's journal is then measured against pacing targets. The far end begins from
 * a save with levels, day and money at or near their limits, opens the pages, draws cards, idles
 * and goes away for an hour, then restarts and compares what was kept.
 */
#include <fmt/ranges.h>

#include "bot/pacing.h"
#include "bot/player.h"
#include "game/game_fixture.h"
#include "state/data_manager.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"
#include "tables/table_store.h"

namespace tavern {
namespace {

class OpeningTest : public GameTest, public testing::WithParamInterface<int> {};

// The first hour, and on until the rebirths have opened the challenges and both sides of the cards.
TEST_P(OpeningTest, KeepsItsPace) {
    Start({.seed = static_cast<uint64_t>(GetParam())});
    bot::Player player(*this);
    player.PlayUntil(kSecondsPerHour);
    // After the first hour play goes on in steps of a minute, until the journal shows the opening
    // as over or kOpeningSeconds have been played.
    while (player.Played() < bot::kOpeningSeconds && !bot::IsOpeningOver(player.journal()))
        player.PlayUntil(player.Played() + kSecondsPerMinute);

    for (const bot::Target& target : bot::OpeningTargets(player.journal()))
        EXPECT_TRUE(target.IsMet()) << target.Text();
}

INSTANTIATE_TEST_SUITE_P(Seed, OpeningTest, testing::Values(1, 2, 3), testing::PrintToStringParamName());

// A JSON object with an entry for each row of the table.
template <class Row, class ValueOf>
std::string EveryRow(ValueOf valueOf) {
    std::vector<std::string> entries;
    for (const Row& row : Row::All()) entries.push_back(fmt::format(R"("{}": {})", row.name, valueOf(row)));
    // Doubled braces print as one, so two rows at level 5 give {"A": 5,"B": 5}. A bool prints as
    // true or false, which is valid JSON as it stands.
    return fmt::format("{{{}}}", fmt::join(entries, ","));
}

class FarEndTest : public GameTest {
protected:
    static const DataManager& Data() { return *DataManager::instance; }

    void StartAtTheEnd() {
        // The save text below is built from the table rows before the game starts, so the tables
        // have to be loaded first.
        TableStore::LoadShipped();
        const auto top = [](const auto&) { return BaseData::Get("MaxUpgrade"); };
        const auto maxLv = [](const auto& row) { return row.MaxLv; };
        const std::string save = fmt::format(
            R"({{"stageNum": {0}, "ach_bestStageNum": {0}, "hClearStage": 1245, "nowCash": {1},
                 "ach_rebirthCount": 999, "nowRebirthPoint": 1e15, "buildLv": {2}, "guardianLv": {3},
                 "rebirthLv": {4}, "shopLv": {5}, "hurdleLv": {6}, "upgradeOpen": {7}}})",
            kMaxStage, kMaxCash, EveryRow<BuildData>(top), EveryRow<GuardianData>(top),
            EveryRow<RebirthData>(maxLv), EveryRow<ShopData>(maxLv), EveryRow<HurdleData>(maxLv),
            EveryRow<UpgradeData>([](const UpgradeData& row) { return row.name != kBuyAllUpgrade; }));
        // The exponent is one under kInfiniteExponent, so that what is earned during the test
        // presses against that limit.
        StartMidGame({.save = save, .hotteok = BigAmount::FromDigits(9, kInfiniteExponent - 1)});

        DataManager& data = *DataManager::instance;
        for (const BeefUpData& row : BeefUpData::All())
            (row.isBuild ? data.upgradeBuild : data.upgradeGold)[row.name] = true;
        for (const GatchaCardData& card : GatchaCardData::All())
            data.cardDatas[card.name] = {.isGet = true, .lv = data.cardMaxLv};
        Restart();
        WaitForTavern();
    }

    void Draw() { Shot(home() / "far_end.png"); }
};

TEST_F(FarEndTest, RunsDrawsAndSaves) {
    StartAtTheEnd();
    bot::Hands hands(*this, [] {});
    hands.Drum("E000/Touch", 3);
    for (const char* skill : {"Skills/Skill1", "Skills/Skill2", "Skills/Skill3", "Skills/Skill4"})
        EXPECT_TRUE(hands.Press(skill)) << skill;
    for (const char* button :
         {"Tabs/Food", "Tabs/Tool", "Tabs/Rebirth", "Tabs/Shop", "Tabs/Build", "E001/Info", "Header/Cards",
          "AchieveBtn", "GrowBtn", "HurdleBtn", "GoldBooster"}) {
        hands.GoHome();
        EXPECT_TRUE(hands.Open(button)) << button;
        Draw();
    }
    // Every card is at its highest level, so the copies drawn have nowhere to go.
    for (const auto& [tab, side] : {std::pair{"Tabs/Build", "Build"}, std::pair{"Tabs/Food", "Guardian"}}) {
        hands.GoHome();
        // Stops the test on failure, since the price check below means nothing without the draw
        // page.
        ASSERT_TRUE(hands.Press(tab) && hands.Open("Header/Cards") &&
                    hands.Open("GatchaMain/Window/Body/Draw"));
        const int jade = Data().nowCash;
        EXPECT_TRUE(hands.Press(fmt::format("{}/Draws/Big", side))) << side;
        hands.Wait(3);
        Draw();
        // Equality also rules out jade paid back for the surplus copies.
        EXPECT_EQ(Data().nowCash, jade - BaseData::Get("GatchaBigCash")) << side;
    }
    // Taken after both draws: the idle spell, the hour away and the restart must leave this sum as
    // it is.
    const int jade = Data().nowCash;
    hands.GoHome();
    hands.Wait(150);
    hands.Away(kSecondsPerHour);
    Draw();

    Restart();
    WaitForTavern();
    EXPECT_EQ(Data().stageNum, kMaxStage);
    EXPECT_EQ(Data().nowCash, jade);
    EXPECT_EQ(Data().buildLv.Get("E017"), Data().maxUpgradeLV);
    // The sum is held from both sides: play must not have eaten into its size, nor income carried
    // its exponent up to kInfiniteExponent.
    EXPECT_GE(Data().nowGold().Magnitude(), kInfiniteExponent - 1);
    EXPECT_LT(Data().nowGold().Exponent(), kInfiniteExponent);
}

}  // namespace
}  // namespace tavern
