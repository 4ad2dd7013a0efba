#include "flow/game_manager.h"
#include "flow/tuto_finger.h"
#include "game/game_fixture.h"
#include "state/data_manager.h"
#include "state/upgrade_rules.h"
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

}  // namespace
}  // namespace tavern
