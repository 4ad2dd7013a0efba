#include "flow/game_manager.h"
#include "flow/tuto_finger.h"
#include "game/game_fixture.h"
#include "state/data_manager.h"
#include "state/upgrade_rules.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"
#include "widgets/words.h"

namespace tavern {
namespace {

class TutorialTest : public GameTest {
protected:
    static int Level(std::string_view row) { return Data().Lv(DataType::build, row); }
    static int LevelsAsked() { return UpgradeData::GetEntity(kFreeUpgrade)->T_Value; }
    static std::string RaiseGoal() { return Tr("Tuto_Step_4", Tr("E001_Name"), LevelsAsked()); }
    static std::string LastGoal() { return Tr("Tuto_Step_5", Tr(kStagesUpgrade)); }

    std::string Goal() const { return Shown("Card/Goal") ? TextOf("Card/Goal") : ""; }

    // Taps a node whenever it can be reached, and skips any story scene, until `done` holds.
    void TapUntil(std::string_view path, const std::function<bool()>& done) {
        for (int turn = 0; !done(); ++turn) {
            ASSERT_LT(turn, 5000) << "tapping " << path << " under the goal: " << Goal();
            if (Tappable("Skip")) {
                Tap("Skip");
            } else if (!path.empty() && Tappable(path)) {
                Tap(path);
            }
            Wait(0.05);
        }
    }

    void TapUntilGoal(std::string_view path, const std::string& goal) {
        TapUntil(path, [&] { return Goal() == goal; });
    }

    void ExpectFingerOn(std::string_view path) {
        Wait(2.5);
        const Node& finger = GameManager::instance->tutoFinger->node();
        EXPECT_TRUE(finger.activeSelf() && finger.visible) << path;
        EXPECT_TRUE(Find(path).ScreenRect().Contains(finger.ScreenPosition())) << path;
    }

    static bool IsFingerOn() { return GameManager::instance->tutoFinger->IsOn(); }

    // A player who has seen the first scene and no other.
    void StartWith(BigAmount hotteok) {
        StartMidGame({.save = R"({"dialogList": ["Dia_0001"]})",
                      .hotteok = hotteok,
                      .features = std::vector<std::string>{}});
    }
};

TEST_F(TutorialTest, LeadsANewPlayerToTheFirstGuestsByTapsAlone) {
    Start();
    WaitForTavern();
    TapUntilGoal("", Tr("Tuto_Step_1"));
    ExpectFingerOn("E000/Touch");
    TapUntil("E000/Touch", [] { return Data().nowGold() >= BuildData::GetEntity(kStandRow)->Buy; });
    ExpectFingerOn("E000/Buy");
    Tap("E000/Buy");
    Wait(0.1);
    EXPECT_FALSE(IsFingerOn());

    TapUntilGoal("E000/Touch", Tr("Tuto_Step_2"));
    EXPECT_TRUE(Data().HasSeenDialog("Dia_0002"));
    ExpectFingerOn("FieldTouch");
    TapUntil("FieldTouch", [] { return !IsFingerOn(); });
    TapUntilGoal("E000/Touch", Tr("Tuto_Step_3"));
    ExpectFingerOn("E001/Buy");
    Tap("E001/Buy");
    TapUntilGoal("", RaiseGoal());
    EXPECT_TRUE(Data().HasSeenDialog("Dia_3001"));

    EXPECT_FALSE(Data().IsUpgradeOpen(kFreeUpgrade));
    TapUntil("E001/Buy", [] { return Level(kFirstFacility) == LevelsAsked(); });
    TapUntilGoal("", LastGoal());
    EXPECT_TRUE(Data().HasSeenDialog(DialogList::GetEntity(kFreeUpgrade)->DialogId));
    ExpectFingerOn("Tabs/Tool");
    Tap("Tabs/Tool");
    Wait(0.1);
    EXPECT_FALSE(IsFingerOn());
    TapUntil("U_A0008/Buy", [this] { return !Shown("TutoGuide"); });
    EXPECT_EQ(Data().stageNum, 1);

    Restart();
    WaitForTavern();
    EXPECT_FALSE(Shown("TutoGuide"));
}

TEST_F(TutorialTest, AFacilityBoughtBeforeItIsAskedForNeitherStallsNorSkipsAGoal) {
    StartWith(1e4);
    Tap("E001/Buy");
    TapUntil("", [] { return Data().HasSeenDialog("Dia_3001") && !GameManager::instance->isDialogOn; });
    EXPECT_EQ(Goal(), Tr("Tuto_Step_1"));

    TapUntilGoal("E000/Touch", RaiseGoal());
    EXPECT_TRUE(Data().HasSeenDialog("Dia_0002"));
    Restart();
    WaitForTavern();
    EXPECT_EQ(Goal(), RaiseGoal());
    TapUntil("E001/Buy", [] { return Level(kFirstFacility) == LevelsAsked(); });
    TapUntilGoal("", LastGoal());
}

TEST_F(TutorialTest, SpendingTheSavingsBringsTheSavingGoalBack) {
    StartWith(0);
    TapUntilGoal("E000/Touch", Tr("Tuto_Step_3"));
    TapUntilGoal("E000/Buy", Tr("Tuto_Step_2"));
    EXPECT_EQ(Level(kFirstFacility), 0);
}

// What a player does between two looks at the card.
enum class Act {
    earnFirst,      // taps the stand until the first goal is met
    saveUp,         // taps until the first facility is affordable
    saveAndBuy,     // buys the facility in the very frame it becomes affordable, while the card moves on
    buyStand,       // spends on the stand's next level
    buyFacility,    // saves up if need be, then buys the first facility
    raiseFacility,  // buys the first facility up to the level that the free upgrade asks for
    openStages,     // buys the upgrade that opens the stages
    restart,        // quits and comes back
    quitInScene,    // quits while a story scene is on screen
    killInScene,    // the game is cut off while a story scene is on screen, and loses what was not saved
};

struct Order {
    const char* name;
    std::vector<Act> acts;
};

void PrintTo(const Order& order, std::ostream* out) {
    *out << order.name;
}

class TutorialOrders : public TutorialTest, public testing::WithParamInterface<Order> {
protected:
    // The goal that the player's state calls for, or "" once the stages are open.
    static std::string Expected() {
        const DataManager& data = Data();
        if (data.IsUpgradeOpen(kStagesUpgrade)) return "";
        if (data.ach_bestGetGold < 100) return Tr("Tuto_Step_1");
        if (Level(kFirstFacility) == 0) {
            return data.nowGold() < BuildData::GetEntity(kFirstFacility)->Buy ? Tr("Tuto_Step_2")
                                                                              : Tr("Tuto_Step_3");
        }
        return Level(kFirstFacility) < LevelsAsked() ? RaiseGoal() : LastGoal();
    }

    void SaveUp() {
        TapUntil("E000/Touch", [] { return Data().nowGold() >= BuildData::GetEntity(kFirstFacility)->Buy; });
    }

    void Do(Act act) {
        switch (act) {
            case Act::earnFirst: return TapUntil("E000/Touch", [] { return Data().ach_bestGetGold >= 100; });
            case Act::saveUp: return SaveUp();
            case Act::saveAndBuy: SaveUp(); return Tap("E001/Buy");
            case Act::buyStand: {
                const int before = Level(kStandRow);
                for (int turn = 0; Level(kStandRow) == before; ++turn) {
                    TapUntil("E000/Touch", [] { return Data().nowGold() >= 40; });
                    Tap("E000/Buy");
                    ASSERT_LT(turn, 50);
                }
                return;
            }
            case Act::buyFacility:
                if (Level(kFirstFacility) == 0) SaveUp();
                Tap("E001/Buy");
                return;
            case Act::raiseFacility:
                if (Level(kFirstFacility) == 0) Do(Act::buyFacility);
                return TapUntil("E001/Buy", [] { return Level(kFirstFacility) >= LevelsAsked(); });
            case Act::openStages:
                TapUntil("", [this] { return Tappable("Tabs/Tool"); });
                Tap("Tabs/Tool");
                return TapUntil("U_A0008/Buy", [] { return Data().IsUpgradeOpen(kStagesUpgrade); });
            case Act::restart: Restart(); return WaitForTavern();
            case Act::quitInScene:
            case Act::killInScene:
                WaitUntil([] { return Hub().isDialogOn; }, 10);
                act == Act::quitInScene ? Restart() : Kill();
                return WaitForTavern();
        }
    }

    // Lets scenes end and the card settle, and fails unless it then shows the goal the state calls for.
    void ExpectTheGoalOfTheState() {
        TapUntil("", [this] { return Goal() == Expected() && Shown("TutoGuide") == !Expected().empty(); });
        // A card that moves on by itself would have skipped a goal.
        Wait(3);
        EXPECT_EQ(Goal(), Expected());
    }
};

TEST_P(TutorialOrders, TheCardShowsTheGoalOfThePlayersStateAndReachesItsEnd) {
    Start();
    WaitForTavern();
    const std::vector<Act>& acts = GetParam().acts;
    for (size_t i = 0; i < acts.size(); ++i) {
        Do(acts[i]);
        // The scene that the act brought must still be on screen when the game is cut off.
        if (i + 1 < acts.size() && (acts[i + 1] == Act::quitInScene || acts[i + 1] == Act::killInScene))
            continue;
        SCOPED_TRACE(testing::Message() << "after act " << i);
        ExpectTheGoalOfTheState();
        if (HasFailure()) return;
    }
    // Whatever is left, in the usual order, ends the tutorial.
    for (const Act act : {Act::buyFacility, Act::raiseFacility, Act::openStages}) {
        if (!Shown("TutoGuide")) break;
        if (act == Act::buyFacility && Level(kFirstFacility) > 0) continue;
        Do(act);
        ExpectTheGoalOfTheState();
    }
    EXPECT_FALSE(Shown("TutoGuide"));
    Restart();
    WaitForTavern();
    Wait(2);
    EXPECT_FALSE(Shown("TutoGuide"));
    EXPECT_TRUE(Data().HasSeenDialog("Dia_0002"));
    EXPECT_TRUE(Data().HasSeenDialog("Dia_3001"));
}

using enum Act;
INSTANTIATE_TEST_SUITE_P(
    Orders, TutorialOrders,
    testing::Values(
        Order{"RestartAfterEachGoal",
              {earnFirst, restart, saveUp, restart, buyFacility, restart, raiseFacility, restart}},
        Order{"BuyTheFacilityWhileTheCardMovesOn", {earnFirst, saveAndBuy, restart, raiseFacility}},
        Order{"SpendTheSavingsOnTheStand", {earnFirst, saveUp, buyStand, restart, buyFacility}},
        Order{"QuitInTheFirstGoalsScene", {earnFirst, quitInScene, saveUp}},
        Order{"QuitInTheFacilitysScene", {earnFirst, buyFacility, quitInScene, raiseFacility}},
        Order{"CutOffInTheFirstGoalsScene", {earnFirst, killInScene, saveUp}},
        Order{"CutOffInTheFacilitysScene", {earnFirst, buyFacility, killInScene, raiseFacility}},
        Order{"StandLevelsFirst", {buyStand, buyStand, buyStand, earnFirst, restart, buyFacility}},
        Order{"RestartAtTheLastGoal", {earnFirst, buyFacility, raiseFacility, restart, openStages}}),
    [](const testing::TestParamInfo<Order>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavern
