/*
 * Walks through the settings, reset, cloud and profile windows by the paths of their buttons, and
 * checks what lasts: the save after a Restart or Kill, and the links, clipboard and events the
 * platform recorded. Press waits for a button before tapping it, so the tests read as sequences in
 * which one press opens the window the next one needs. The reset tests share ReachFinalResetStep,
 * which stops at the last question, unanswered. Failures are brought about through the platform's
 * Faults() or through settings given before the start.
 */
#include "app/game.h"
#include "engine/text/rich_text.h"
#include "engine/ui/input.h"
#include "flow/game_manager.h"
#include "game/game_fixture.h"
#include "state/data_manager.h"
#include "tables/text_manager.h"
#include "widgets/words.h"

namespace tavern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class SettingsTest : public GameTest {
protected:
    DesktopPlatform& platform() { return game().platform(); }

    void Press(std::string_view path) {
        // The wait lets a path name something the previous press is still opening. A press costs
        // at least half a second of game time, which counts beside toasts and other things that
        // pass.
        WaitFor(path, 15);
        Wait(0.5);
        Tap(path);
    }

    void OpenSettings() {
        Press("SideButtons/Menu");
        Press("MenuItems/Settings");
    }

    // A game whose copy is in the cloud, and the last question before it is erased.
    void ReachFinalResetStep(GameSetup setup = {}) {
        // The cash of 777 and the timer of 5000 are marks for the callers: after a reset both must
        // be gone, after a failed one the cash must remain. The upload has to come before the
        // reset, or there would be no cloud copy to erase.
        StartMidGame({.save = R"({"nowCash": 777, "ach_playTimer": 5000})"}, std::move(setup));
        DataManager::instance->AutoCloudSave(false);
        OpenSettings();
        Press("Foot/Reset");
        Press("Word/Input");
        Type(Tr("Cfg_resetCore"));
        Press("Body/Erase");
    }
};

TEST_F(SettingsTest, EverySwitchSurvivesARestart) {
    const std::tuple<const char*, const char*, const char*> switches[] = {
        {"Sound/Bgm", "isBGMOn", "false"},
        {"Sound/Effect", "isEffectOn", "false"},
        {"Effects/ProductEffect", "isOffProductEffect", "true"},
        {"Effects/IngameEffect", "isOffIngameEffect", "true"},
        {"Power/Frame", "isFastMode", "true"}};
    StartMidGame();
    OpenSettings();
    for (const auto& [button, key, flipped] : switches) {
        // Checked before the press too, so that a switch already at its flipped value cannot pass.
        // The second look at the save comes with the window still open, so the change must be
        // stored at once.
        EXPECT_NE(Saved(key), flipped) << key;
        Press(button);
        EXPECT_EQ(Saved(key), flipped) << key;
    }
    Restart();
    WaitForTavern();
    for (const auto& [button, key, flipped] : switches) EXPECT_EQ(Saved(key), flipped) << key;
    EXPECT_EQ(game().engine().targetFrameRate, 45);
    OpenSettings();
    EXPECT_THAT(TextOf("Sound/Bgm"), EndsWith(": OFF"));
    EXPECT_EQ(TextOf("Power/Frame"), Tr("Cfg_Frame30"));
}

TEST_F(SettingsTest, ALanguageIsConfirmedAndOutlastsItsRestartAndTheNext) {
    StartMidGame({.save = R"({"nowCash": 777})"});
    OpenSettings();
    Press("Languages/en");
    EXPECT_FALSE(Shown("LanguageConfirm"));
    Press("Languages/de");
    Press("Body/No");
    EXPECT_EQ(TextManager::instance->language, Language::en);

    Press("Languages/ar");
    Press("Body/Yes");
    EXPECT_EQ(Scene(), kTitleScene);
    WaitForTavern();
    EXPECT_EQ(TextManager::instance->language, Language::ar);
    // The second start tells a stored language from one merely handed to the first restart.
    Kill();
    WaitForTavern();
    EXPECT_EQ(TextManager::instance->language, Language::ar);
    EXPECT_EQ(SavedNumber("nowCash"), 777);
    OpenSettings();
    EXPECT_TRUE(Shown("Thanks"));
}

TEST_F(SettingsTest, LinksFollowTheLanguageAndTheMailIsEscaped) {
    StartMidGame(
        {}, {.settings = {"links.news_en='https://example.org/en'", "links.terms='https://example.org/t'",
                          "links.support_mail='help@example.org'"}});
    OpenSettings();
    for (const char* link : {"Links/News", "Links/Social", "Links/Terms", "Links/Support"}) Press(link);
    // Four buttons are pressed but three links open: no address is set for Links/Social.
    ASSERT_THAT(platform().Record().openedLinks,
                ElementsAre("https://example.org/en", "https://example.org/t",
                            StartsWith("mailto:help@example.org?subject=")));
    const std::string& mail = platform().Record().openedLinks.back();
    // In a mailto link a space has to be %20, as a plus sign would be read as a plus, and a
    // newline %0A.
    EXPECT_EQ(mail.find_first_of(" +\n"), std::string::npos);
    EXPECT_THAT(mail, HasSubstr("%0AApp%20Version%3A%20"));
    EXPECT_FALSE(Shown("Foot/Privacy"));
    Press("Cloud/CopyId");
    EXPECT_EQ(platform().Record().clipboard, platform().games.PlayerId());
}

TEST_F(SettingsTest, SavingToTheCloudOpensOnTheTenthDay) {
    StartMidGame({.save = R"({"ach_bestStageNum": 9})"});
    OpenSettings();
    Press("Cloud/Save");
    EXPECT_EQ(TextOf("Toast"), Tr("Noti_NoSave"));
    // Raised from 9 to 10 with the window open: the limit has to be looked at on the press, not on
    // opening.
    DataManager::instance->ach_bestStageNum = 10;
    Press("Cloud/Save");
    Press("CloudPopup/Window/Body/Yes");
    WaitUntil([this] { return PageState() == "confirmPopup"; });
    EXPECT_EQ(GameManager::instance->cofirmPopupText, Tr("Save_Done"));
}

TEST_F(SettingsTest, SignedOutThereIsNoResetButASignInThatRestarts) {
    Start({.save = MidGameSave(), .staysOnTitle = true});
    platform().Faults()[Service::signIn] = {.error = "Refused"};
    WaitForTavern();
    OpenSettings();
    Press("Foot/Reset");
    EXPECT_EQ(TextOf("Toast"), Tr("Login_Failed"));
    Wait(4);
    Press("Cloud/Login");
    Wait(0.2);
    EXPECT_EQ(TextOf("Toast"), Tr("LoginN_Title"));

    platform().Faults().clear();
    Press("Cloud/Login");
    WaitUntil([this] { return PageState() == "confirmPopup"; });
    EXPECT_TRUE(GameManager::instance->isLoadedOn);
}

TEST_F(SettingsTest, TheResetNeedsItsExactWordAndForgetsItWhenClosed) {
    ReachFinalResetStep();
    Press("Final/Window/Body/Cancel");
    Press("Word/Input");
    // The word must match exactly, so an added space is enough to keep Final closed. Back and a
    // new opening then show the hint again, which means that the field was emptied.
    Type(" ");
    Press("Body/Erase");
    EXPECT_FALSE(Shown("Final"));
    EXPECT_EQ(TextOf("Toast"), Tr("Noti_RestNoti", Tr("Cfg_resetCore")));
    Back();
    Press("Foot/Reset");
    EXPECT_TRUE(Shown("Word/Input/Hint"));
}

TEST_F(SettingsTest, TheResetAndTheCloudSayThatTheyNeedTheNetwork) {
    ReachFinalResetStep({.settings = {"network.reachable=false"}});
    Press("Final/Window/Body/Yes");
    Wait(0.3);
    EXPECT_EQ(std::ranges::count(Ui(), Tr("Cash_NoWifi"), &UiNode::text), 1);
    EXPECT_TRUE(Shown("Final"));

    Back();
    Press("Cloud/Load");
    Press("CloudPopup/Window/Body/Yes");
    Wait(0.3);
    EXPECT_GE(std::ranges::count(Ui(), Tr("Noti_NoInternet"), &UiNode::text), 1);
}

TEST_F(SettingsTest, TheResetMakesRoomForAKeyboardOnTheScreen) {
    ReachFinalResetStep();
    const Node& window = Find("ResetConfirm/Window");
    const float rest = window.position.y;
    for (const bool isShown : {true, false}) {
        Input::Current().isScreenKeyboardShown = isShown;
        Wait(0.3);
        EXPECT_EQ(window.position.y < rest, isShown);
    }
}

TEST_F(SettingsTest, TheResetStaysResetThoughAnUploadFallsDue) {
    ReachFinalResetStep();
    Press("Final/Window/Body/Yes");
    // Long enough for the automatic upload to fall due, which must not bring the erased game back.
    // Back is ignored here, so Confirm, which quits, is the way out.
    Wait(100);
    Back();
    EXPECT_EQ(PageState(), "noneEscape");
    Press("ResetDone/Window/Body/Confirm");
    ASSERT_TRUE(HasQuit());

    Restart();
    WaitForTavern();
    // A timer below 60 shows more than the loss of the 5000: the 100 s spent on the closing window
    // were not saved either.
    EXPECT_LT(SavedNumber("nowCash"), 777);
    EXPECT_LT(SavedNumber("ach_playTimer"), 60);
}

TEST_F(SettingsTest, ACloudCopyThatCannotBeDeletedStopsTheReset) {
    ReachFinalResetStep();
    // A silent service gives no error, so the reset has to give up on its own within the 12 s. The
    // local save must be untouched by then, cash included.
    platform().Faults()[Service::slotOpen] = {.isSilent = true};
    Press("Final/Window/Body/Yes");
    Wait(12);
    EXPECT_FALSE(Shown("ResetDone"));
    EXPECT_EQ(PageState(), "confirmPopup");
    EXPECT_THAT(GameManager::instance->cofirmPopupText, StartsWith(Tr("Cfg_resetFailed")));
    Press("ConfirmPopup/Window/Body/Confirm");
    Back();
    EXPECT_EQ(PageState(), "main");
    EXPECT_GE(SavedNumber("nowCash"), 777);
}

TEST_F(SettingsTest, PowerSavingDrawsOnlyItselfAndEarnsAsMuch) {
    StartMidGame({.save = R"({"buildLv": {"E001": 20}})", .without = {"U_A0008"}});
    const DataManager& data = *DataManager::instance;
    OpenSettings();
    Press("Power/SavingMode");
    EXPECT_EQ(PageState(), "savingMode");
    EXPECT_EQ(Canvas::Shown().size(), 1u);
    EXPECT_EQ(game().engine().targetFrameRate, 45);

    const BigAmount before = data.nowGold();
    // 450 steps of 1/45 s make 10 s, so the gain divided by the income per second must be 10,
    // within 0.1.
    for (int frame = 0; frame < 45 * 10; ++frame) game().Step(1.0 / 45);
    EXPECT_NEAR((data.nowGold() - before).ToDouble() / data.incGold.ToDouble(), 10, 0.1);
    EXPECT_EQ(TextOf("SavingScreen/Time"), "12:00");

    DataManager::RewardAdEventStart();
    Wait(5);
    EXPECT_TRUE(Shown("SavingScreen/Reward"));
    Wait(0.5);
    EXPECT_FALSE(Shown("SavingScreen/Reward"));

    Tap("SavingScreen/Close");
    EXPECT_EQ(PageState(), "main");
    EXPECT_EQ(game().engine().targetFrameRate, 60);
    Press("SideButtons/Menu");
    Press("MenuItems/PowerSaving");
    Back();
    EXPECT_TRUE(Tappable("Tabs/Build"));
}

TEST_F(SettingsTest, TheProfileKeepsANameInAnyScriptAsItWasTyped) {
    StartMidGame();
    for (const char* name : {"호떡 장인", "سلمى", "<size=99>{0}"}) {
        // Emptied so that the next name can be typed: once one is saved, Name/Edit is no longer
        // shown.
        DataManager::instance->profileName.clear();
        Press("ProfileBtn");
        Press("Name/Input");
        Type(name);
        Press("Buttons/Close");
        Restart();
        WaitForTavern();
        EXPECT_EQ(Saved("profileName"), name);
        Press("ProfileBtn");
        EXPECT_EQ(TextOf("Name/Input/Text"), StripTags(LiteralText(name)));
        EXPECT_FALSE(Shown("Name/Edit"));
        Back();
    }
}

TEST_F(SettingsTest, TheProfileBorrowsTheFeverMeterAndInKoreanListsEveryCounter) {
    StartMidGame({.save = R"({"ach_touchCount": 4321})"}, {.language = "ko"});
    Press("ProfileBtn");
    EXPECT_TRUE(Shown("Like/Fever"));
    Press("Records/More");
    EXPECT_THAT(TextOf("Statistics/Window/Body/Text"), StartsWith("터치로 호떡을 생산한 횟수: 4321\n"));
    Back();
    // The meter is moved, not copied, so closing the profile has to hand it back to the battle
    // HUD.
    EXPECT_EQ(Find("Fever").parent(), GameManager::instance->screen.battleHud);
    Press("ProfileBtn");
    EXPECT_FALSE(Shown("Statistics"));
}

TEST_F(SettingsTest, TheProfilePaysItsGiftOnceADay) {
    StartMidGame({.save = R"({"ach_enemyCount": 1234})"});
    Press("ProfileBtn");
    EXPECT_EQ(TextOf("Head/Generation"), Tr("Profile_Rebirth", 1));
    // Stops a digit short of 1,234, so a few more guests do not break it.
    EXPECT_THAT(TextOf("Records/Guests"), HasSubstr("1,23"));
    const double jade = SavedNumber("nowCash");
    Press("Float/Gift");
    // Killed straight after the press: the 5 jade and the day's mark must already be in the save.
    Kill();
    WaitForTavern();
    EXPECT_EQ(SavedNumber("nowCash"), jade + 5);
    EXPECT_FALSE(Shown("ProfileBtn/RedDot"));
    Press("ProfileBtn");
    EXPECT_FALSE(Shown("Float/Gift"));
}

TEST_F(SettingsTest, TheProfileSharesItsPictureAndAnInvitation) {
    StartMidGame(
        {}, {.settings = {"links.deep_link_host='https://example.org'", "share.pictures_folder='shots'"}});
    Press("ProfileBtn");
    Press("Buttons/Share");
    Press("SharePanel/Window/Body/Start");
    Wait(0.2);
    EXPECT_THAT(platform().Record().clipboard, EndsWith("\nhttps://example.org/Welcome"));
    EXPECT_FALSE(std::filesystem::is_empty(home() / "shots"));
    EXPECT_THAT(platform().LoggedEvents(), Contains("event Share_Profile"));
    EXPECT_EQ(platform().games.Progress("achieve61"), 100);

    Press("SharePanel/Window/Body/Close");
    Press("Buttons/Invite");
    Press("InvitePanel/Window/Body/Start");
    Wait(0.2);
    EXPECT_THAT(platform().Record().clipboard, EndsWith("/Invite"));
    // Closed with the invitation panel still open; the next opening must start without it.
    Back();
    Press("ProfileBtn");
    EXPECT_FALSE(Shown("InvitePanel"));
}

}  // namespace
}  // namespace tavern
