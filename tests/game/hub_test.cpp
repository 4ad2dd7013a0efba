/*
 * Tests how a player gets about in the main scene: the back key, quitting, locked tabs, rewards in
 * flight, screen shapes and repeated restarts. Enter starts a prepared game and waits until the
 * tabs can be tapped. Tests then open popups by tapping or through the handlers' instances, and
 * read the outcome from PageState and from what is shown. The instances belong to the running
 * game, so they are looked up again after a restart.
 */
#include "app/game.h"
#include "driver/mid_game.h"
#include "flow/close_escape.h"
#include "flow/game_manager.h"
#include "flow/goods_explosion.h"
#include "flow/popup_host.h"
#include "flow/small_popups.h"
#include "game/game_fixture.h"
#include "state/data_manager.h"

namespace tavern {
namespace {

class Hub : public GameTest {
protected:
    void Enter(const MidGame& player = {}, GameSetup setup = {}) {
        setup.save = MidGameSave(player);
        Start(setup);
        WaitFor("Tabs/Build");
        Wait(2);
    }
    // Within this class the name Hub means the class and hides the fixture's function Hub(), so
    // this stands in for it.
    static GameManager& hub() { return *GameManager::instance; }
};

TEST_F(Hub, TheBackKeyClosesWhatIsInFrontThenLeavesTheTabThenOffersToQuit) {
    Enter();
    Tap("Tabs/Tool");
    MainPageHandler::instance->OpenPopup("BeefUp");
    SubPageHandler::instance->OpenPopup("Achieve");
    PopupHandler::instance->OpenPopup("GameQuit");
    EndPopupHandler::instance->OpenPopup("AchieveInfo");
    EndPopupHandler::instance->ClosePopup();
    // Each round checks the state and then presses back. From main the key opens the quit
    // question, hence the second popup, and the last press closes it again.
    for (const char* state : {"popup", "subpage", "mainpage", "mainOther", "main", "popup"}) {
        EXPECT_EQ(PageState(), state);
        Back();
    }

    Back();
    Wait(0.5);
    Tap("GameQuit/Window/Body/Quit");
    // Once quitting is confirmed, the back key must not call it off.
    Back();
    EXPECT_TRUE(Shown("GameQuit"));
    Wait(0.6);
    EXPECT_TRUE(HasQuit());
}

TEST_F(Hub, TheQuitQuestionSavesAtOnceAndKeepsTheCloudBlockOfOtherEditionsHidden) {
    Enter();
    // Nothing else saves this.
    const int jade = DataManager::instance->nowCash += 5;
    Back();
    EXPECT_TRUE(Shown("GameQuit"));
    EXPECT_FALSE(Shown("GameQuit/Window/Body/Backup"));

    // Called directly, as the block that holds its button is hidden in this edition.
    Find("GameQuit").Get<GameQuitPopup>()->CallBackUp();
    EXPECT_EQ(EndPopupHandler::instance->currnetPopup, "CloudPopup");
    EXPECT_EQ(hub().popupName, "Save");
    // A kill right away, so the added jade survives only if opening the question saved it.
    Kill();
    WaitFor("Tabs/Build");
    EXPECT_EQ(DataManager::instance->nowCash, jade);
}

TEST_F(Hub, ANoticeAndTheBlockerIgnoreTheBackKey) {
    Enter();
    hub().cofirmPopupText = "Saved";
    EndPopupHandler::instance->OpenPopup("ConfirmPopup");
    Back();
    EXPECT_EQ(PageState(), "confirmPopup");
    WaitFor("Confirm");
    Tap("Confirm");

    // While this is set, the back key does nothing and the tabs cannot be tapped; clearing it
    // gives the main page back.
    hub().closeEscape->Set(true);
    Back();
    EXPECT_EQ(PageState(), "noneEscape");
    EXPECT_FALSE(Tappable("Tabs/Food"));
    hub().closeEscape->Set(false);
    EXPECT_EQ(PageState(), "main");
}

TEST_F(Hub, ALockedTabSaysSoAndTheMenuFoldsByItself) {
    Enter({.features = std::vector<std::string>{}});
    Tap("Tabs/Shop");
    EXPECT_EQ(PageState(), "main");
    EXPECT_EQ(TextOf("Toast"), Tr("Noti_MenuLock"));

    Tap("Menu");
    // The waits of 4.5 seconds and 1 second enclose the moment at which the menu folds.
    Wait(4.5);
    EXPECT_TRUE(Tappable("MenuItems/Settings"));
    Wait(1);
    EXPECT_FALSE(Shown("MenuItems/Settings"));
    EXPECT_FALSE(Shown("Toast"));
}

TEST_F(Hub, FlyingRewardsPayOnceEachEvenWhenThePlayerLeavesInMidFlight) {
    Enter({.features = std::vector<std::string>{}});
    const DataManager& data = *DataManager::instance;
    const int jade = data.nowCash;
    // Two bursts of five make the 10 jade expected below. Nothing has landed after one second, all
    // of it after one and a half.
    for (int burst = 0; burst < 2; ++burst) hub().goodsExplosion->CashBurst(*hub().screen.battle, 5, 1.6f);
    Wait(1);
    EXPECT_EQ(data.nowCash, jade);
    Wait(0.5);
    EXPECT_EQ(TextOf("Balances/Jade"), std::to_string(jade + 10));

    // This one is still in flight at the restart and must be paid all the same: 10 + 1 = 11.
    hub().goodsExplosion->CashBurst(*hub().screen.battle, 1, 1.6f);
    Restart();
    WaitFor("Tabs/Build");
    EXPECT_EQ(DataManager::instance->nowCash, jade + 11);
}

TEST_F(Hub, EveryControlIsWholeAndReachableAtEveryScreenShape) {
    for (const WindowSize size : {WindowSize{768, 1024}, {540, 960}, {540, 1260}, {1280, 720}}) {
        SCOPED_TRACE(size.height);
        Enter({}, {.settings = {"device.safe_top=40", "device.safe_bottom=30"}, .size = size});
        const Rect view = hub().screen.uiCanvas->Viewport();
        // The view is never wider than three quarters of the height: a window of 1280 by 720 gets
        // about 540, while one of 540 by 960 keeps its full 540.
        EXPECT_NEAR(view.w, std::min<float>(size.width, size.height / 1.333f), 1);
        // The top inset counts in full and the bottom one by 0.8, so 30 takes off 24 and a height
        // of 720 leaves 656. The sides get one unit of slack for rounding.
        const Rect safe{view.x - 1, 40, view.w + 2, size.height - 40 - 30 * 0.8f};
        for (const char* path : {"Tabs/Build", "Tabs/Shop", "Menu", "HurdleBtn", "GrowBtn", "AtkBooster"}) {
            const Rect rect = Find(path).ScreenRect();
            EXPECT_TRUE(Tappable(path) && safe.Contains(rect.Min()) && safe.Contains(rect.Max())) << path;
        }
    }
}

TEST_F(Hub, TwentyRestartsThroughTheTitleLeaveNothingBehind) {
    Enter({.without = {"U_A0008"}});
    std::vector<EngineStats> counts;
    for (int restart = 0; restart <= 20; ++restart) {
        game().engine().LoadScene(kTitleScene);
        // Lets the title replace the main scene first; otherwise the wait below could end at once
        // on the old one.
        Step();
        WaitUntil([this] { return Scene() == kMainScene; });
        Wait(0.5);
        counts.push_back(Stats());
    }
    // The first count is taken after one pass through the title, so whatever is set up only once
    // is already in it. Tweens and routines may be fewer later, but not more.
    EXPECT_EQ(counts.back().nodes, counts.front().nodes);
    EXPECT_LE(counts.back().tweens, counts.front().tweens);
    EXPECT_LE(counts.back().routines, counts.front().routines);
    EXPECT_EQ(counts.back().listeners, counts.front().listeners);
}

}  // namespace
}  // namespace tavern
