/*
 * Starts the game under chosen settings, saves and service faults and checks how it gets from the
 * title scene to the tavern. Loopback servers hand out canned replies, and settings lines point
 * the game at them, so a server has to outlive the part of the test that may still ask it. Tests
 * that change faults after the start use staysOnTitle, so that the title is still running when the
 * fault takes hold, and call EnterTavern to go on.
 */
#include "app/game.h"
#include "flow/popup_host.h"
#include "flow/title_manager.h"
#include "game/game_fixture.h"
#include "services/sdk_manager.h"
#include "support/loopback_server.h"
#include "widgets/words.h"

namespace tavern {
namespace {

using testing::ElementsAre;

// The fixed Date header is what the clock test reads back. Content-Length is the byte count of the
// body, so "200" gives 3.
std::string Reply(std::string_view body) {
    return fmt::format(
        "HTTP/1.1 200 OK\r\nDate: Mon, 01 Jan 2024 00:00:00 GMT\r\nContent-Length: {}\r\n\r\n{}", body.size(),
        body);
}

std::string VersionAt(const LoopbackServer& server) {
    return fmt::format("network.version_url='{}'", server.Url());
}

class TitleTest : public GameTest {
protected:
    static SDKManager& Sdk() { return *SDKManager::instance; }
    // The reference lets a test change the platform's own plan in the middle of a run.
    FaultPlan& Faults() { return game().platform().Faults(); }
};

TEST_F(TitleTest, WithTheDefaultsTheTavernOpensWithinThreeSeconds) {
    Start({.staysOnTitle = true});
    Wait(1);
    EXPECT_EQ(Scene(), "Title");
    EXPECT_EQ(TextOf("Version"), "ver 1.0.0");
    EXPECT_EQ(TextOf("Status"), Tr("Title_Start"));
    // One second has already passed, so the limit of 2 makes three in all.
    WaitUntil([this] { return Scene() == "MainScene" && !Shown("SceneScroll"); }, 2);
    EXPECT_FALSE(Sdk().isOfflineMode);
    EXPECT_TRUE(Sdk().isAutoSave);
}

TEST_F(TitleTest, TheClockComesFromTheFirstServerThatAnswers) {
    const LoopbackServer silent("");
    const LoopbackServer time(Reply(""));
    Start({.settings = {fmt::format("network.time_urls=['{}', '{}']", silent.Url(), time.Url())}});
    // Midnight GMT in the header has to come out as 09:00:05, nine hours and five seconds later.
    EXPECT_EQ(Sdk().googleTime.ToString(), "2024-01-01 09:00:05");
    const DateTime before = Sdk().GetTime();
    Wait(30);
    EXPECT_EQ(Sdk().GetTime() - before, 30);
}

TEST_F(TitleTest, OnlyANewerPublishedVersionStopsTheGame) {
    // Version 1.2.3 is weighed as 123, so 124 stops the game and an equal 123 does not. A trailing
    // newline is accepted, other text after the digits is not, and a development build passes even
    // 124.
    const struct {
        const char* published;
        const char* development;
        bool stops;
    } cases[] = {{"124\n", "false", true},
                 {"123", "false", false},
                 {"124 pages", "false", false},
                 {"124", "true", false}};
    for (const auto& [published, development, stops] : cases) {
        SCOPED_TRACE(published);
        const LoopbackServer server(Reply(published));
        Start({.settings = {VersionAt(server), "app.version='1.2.3'",
                            fmt::format("app.development={}", development)},
               .staysOnTitle = true});
        WaitUntil([this] { return Shown("UpdateVersionPopup") || Scene() == "MainScene"; });
        // A stopped game gets 15 more seconds to prove that it does not slip past the popup.
        Wait(stops ? 15 : 0);
        EXPECT_EQ(Scene(), stops ? "Title" : "MainScene");
    }
}

TEST_F(TitleTest, TheUpdatePageOpensTheStoreAndSaysWhenALinkIsMissing) {
    const LoopbackServer server(Reply("200"));
    Start({.settings = {VersionAt(server), "links.store='https://example.org/store'"}, .staysOnTitle = true});
    WaitFor("Update");
    Tap("Update");
    Tap("NoUpdate");
    // Exactly one link may be opened: NoUpdate has no link in these settings and brings only the
    // toast.
    EXPECT_THAT(game().platform().Record().openedLinks, ElementsAre("https://example.org/store"));
    EXPECT_EQ(TextOf("Toast"), Tr("Noti_NoSupport"));
}

TEST_F(TitleTest, DeadServersGiveOfflineModeAndTheRestartFindsTheClockAgain) {
    Start({.save = MidGameSave(), .staysOnTitle = true});
    Faults()[Service::httpHead] = {.error = "Refused"};
    Faults()[Service::httpGet] = {.isSilent = true};
    // The notice must still be absent after 9 seconds and has to appear by 11.5.
    Wait(9);
    EXPECT_FALSE(Shown("OfflineNoti"));
    WaitUntil([this] { return Shown("OfflineNoti"); }, 2.5);
    EnterTavern();
    EXPECT_EQ(Sdk().GetTime(), DateTime::Min());

    Faults().clear();
    PopupHandler::instance->OpenPopup("OfflineMode");
    Wait(1);
    Tap("OfflineMode/Window/Body/Restart");
    WaitUntil([this] { return Scene() == "Title"; }, 1);
    EnterTavern();
    EXPECT_EQ(Sdk().GetTime().Date(), Now().Date());
}

TEST_F(TitleTest, AReadingCutOffWithItsSceneDoesNotSpoilTheNext) {
    Start({.staysOnTitle = true});
    // The unanswered request keeps the first reading pending while the scene is replaced. Its end
    // must not switch the new scene to offline mode.
    Faults()[Service::httpHead] = {.isSilent = true};
    Wait(2);
    Faults().clear();
    game().engine().LoadScene("Title");
    EnterTavern();
    EXPECT_FALSE(Sdk().isOfflineMode);
}

TEST_F(TitleTest, OnlyALongAbsenceGoesBackThroughTheTitle) {
    Start({.save = MidGameSave()});
    Wait(1);
    Away(30);
    Wait(1);
    EXPECT_EQ(Scene(), "MainScene");

    Away(3600);
    Step();
    EXPECT_EQ(Scene(), "Title");
    EnterTavern();
    // The clock is read anew on the way back, with the same nine hours and five seconds on top.
    EXPECT_NEAR(Sdk().GetTime() - Now().AddHours(9), 5, 1);
}

TEST_F(TitleTest, TheViewIsBarredWhenWideAndKeepsClearOfInsets) {
    Start({.staysOnTitle = true, .size = WindowSize{1920, 1080}});
    Wait(0.1);
    // A height of 1080 allows a width of 810, three quarters of it, and (1920 - 810) / 2 = 555
    // centres the view.
    EXPECT_NEAR(Find("Ui").ScreenRect().w, 810, 1);
    EXPECT_NEAR(Find("Ui").ScreenRect().x, 555, 1);

    Start({.settings = {"device.safe_top=100", "device.safe_bottom=60"},
           .staysOnTitle = true,
           .size = WindowSize{1080, 2340}});
    Wait(0.1);
    EXPECT_EQ(Sdk().safeTop, 58);
    EXPECT_EQ(Sdk().safeBottom, 25);
    const Rect version = Find("Version").ScreenRect();
    EXPECT_LT(version.y + version.h, 2340 - 50);
}

TEST_F(TitleTest, TheSignInPageComesBackUntilThePlayerStartsWithout) {
    Start({.settings = {"games.sign_in=false"}, .staysOnTitle = true});
    // The first sign-in is left hanging, so the page opened below belongs to a player who is not
    // signed in.
    Faults()[Service::signIn] = {.isSilent = true};
    Wait(1);
    Faults().clear();
    TitleManager::instance->OpenLoginPopup();
    WaitFor("Retry");
    Tap("Retry");
    EXPECT_FALSE(Shown("LoginPopup"));
    WaitFor("Start", 3);
    Tap("Start");
    EnterTavern();
    EXPECT_FALSE(Sdk().isAutoSave);
}

}  // namespace
}  // namespace tavern
