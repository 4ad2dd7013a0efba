/*
 * Drives the remaining desktop services, from sign-in faults and notifications to sharing, links,
 * consent, analytics and number formats. Requests are answered when the test steps the clock, so
 * it can tell late, silent and failing answers apart without waiting. What would reach the user or
 * the system, such as links, clipboard text and shown notifications, is read back from the
 * platform's record. A relaunch on the same home shows what outlives the game, and its overrides
 * replace those of the launch before.
 */
#include "platform/desktop/files.h"
#include "platform_fixture.h"

namespace tavern {
namespace {

using testing::ElementsAre;
using testing::Field;
using ServicesTest = PlatformTest;

TEST_F(ServicesTest, PlannedFaultsMakeAServiceLateSilentOrFailing) {
    std::vector<std::string> answers;
    for (const Fault& fault : {Fault{.delay = 5}, Fault{.isSilent = true}, Fault{.error = "Busy"}}) {
        // The fault is taken up when the request is made, so each of the three keeps its own
        // although the entry is overwritten.
        platform->Faults()[Service::signIn] = fault;
        platform->games.SignIn(owner, SignInMode::silent,
                               [&](const std::string& error) { answers.push_back(error); });
    }
    // Just short of the delay of 5 seconds, so only the failing request has answered. The silent
    // one is still missing after 1000 more.
    Step(4.9);
    EXPECT_THAT(answers, ElementsAre("Busy"));
    EXPECT_FALSE(platform->games.IsSignedIn());
    Step(1000);
    EXPECT_THAT(answers, ElementsAre("Busy", ""));
    EXPECT_TRUE(platform->games.IsSignedIn());
}

TEST_F(ServicesTest, AnOwnerThatIsGoneGetsNoAnswer) {
    auto popup = std::make_unique<Tracked>();
    // The first answer destroys the owner of the other two while the same frame is still handing
    // out answers, so ownership has to be checked at each delivery and not once per frame.
    platform->adverts.Initialise(owner, [&](const std::string&) { popup.reset(); });
    platform->adverts.Initialise(*popup, [](const std::string&) { ADD_FAILURE(); });
    platform->http.Get(*popup, platform->http.VersionUrl(), 10, [](const HttpResponse&) { ADD_FAILURE(); });
    Step();
    EXPECT_EQ(popup, nullptr);
}

TEST_F(ServicesTest, NotificationsOutliveARestartAndShowOnceWhenDue) {
    platform->notifications.Schedule({"missed"}, 10);
    platform->notifications.Schedule({"gold", "Old"}, 50);
    // The same id again replaces the earlier entry, so "Old" does not show at 50.
    platform->notifications.Schedule({"gold", "Full"}, 100);
    platform->notifications.Schedule({"greeting"}, 500);
    // Time passes without a frame, so "missed" falls due while no game would be running and is not
    // shown later.
    clock.Advance(20);
    Launch();
    // 20 and 79 make 99 seconds, one short of "Full". The next step reaches 100, and the one after
    // it proves that nothing shows twice.
    Step(79);
    EXPECT_TRUE(platform->Record().shownNotifications.empty());
    Step(1);
    Step(1);
    // Removes "greeting" before its 500 seconds are up.
    platform->notifications.CancelAll();
    Step(1000);
    EXPECT_THAT(platform->Record().shownNotifications, ElementsAre(Field(&Notification::title, "Full")));
}

TEST_F(ServicesTest, SharingWritesAJpegAndCopiesTheWords) {
    Launch({"links.deep_link_host='https://example.org'"});
    // 4 by 4 pixels of 4 bytes each make the 64 bytes.
    const ShareRequest request{Pixels{4, 4, std::vector<uint8_t>(64, 200)}, "Come in!\n", "/Start"};
    const auto first = Ask<ShareResult>(platform->share, &ShareSheet::Share, request);
    const auto second = Ask<ShareResult>(platform->share, &ShareSheet::Share, request);
    EXPECT_EQ(first.error, "");
    // These three bytes begin a JPEG file.
    EXPECT_TRUE(ReadFile(first.picturePath).starts_with("\xff\xd8\xff"));
    EXPECT_NE(first.picturePath, second.picturePath);
    EXPECT_EQ(platform->Record().clipboard, "Come in!\nhttps://example.org/Start");

    // No folder can exist below /dev/null, so saving the picture fails. The words are still
    // copied, without a link because this launch sets no host.
    Launch({"share.pictures_folder='/dev/null/pictures'"});
    const auto failed = Ask<ShareResult>(platform->share, &ShareSheet::Share, request);
    EXPECT_NE(failed.error, "");
    EXPECT_EQ(failed.picturePath, "");
    EXPECT_EQ(platform->Record().clipboard, "Come in!\n");
}

TEST_F(ServicesTest, OnlyWebAndMailLinksThatAreSetOpen) {
    // A local path, a file address and a command-line option must not get as far as the system's
    // opener.
    for (const char* url : {"", "/bin/sh", "file:///etc/passwd", "--help"})
        EXPECT_FALSE(platform->links.Open(url));
    EXPECT_FALSE(platform->links.OpenSupportMail("Help", ""));
    EXPECT_NE(Ask(platform->review, &Review::RequestFlow), "");

    Launch({"links.support_mail='inn@example.org'", "links.store='https://example.org/store'"});
    EXPECT_TRUE(platform->links.OpenSupportMail("A b", "1+1&é\n"));
    EXPECT_EQ(Ask(platform->review, &Review::LaunchFlow), "");
    EXPECT_THAT(platform->Record().openedLinks,
                ElementsAre("mailto:inn@example.org?subject=A%20b&body=1%2B1%26%C3%A9%0A",
                            "https://example.org/store"));
}

class ConsentTest : public PlatformTest {
protected:
    // Shows a form through the given method, keeps its closing function and answers later, as a
    // player would. The request has to stay open for as long as the form does, here a minute, and
    // is answered one frame after closing.
    void AnswerForm(void (Consent::*show)(const Tracked&, Outcome), bool isAgreed) {
        std::function<void(bool)> close;
        std::optional<std::string> error;
        platform->consent.SetFormPresenter([&](ConsentRegion, auto closer) { close = closer; });
        (platform->consent.*show)(owner, [&](const std::string& given) { error = given; });
        Step(60);
        // Stops before an empty function could be called, which would throw.
        ASSERT_TRUE(close && !error);
        close(isAgreed);
        Step();
        EXPECT_EQ(error, "");
    }
};

TEST_F(ConsentTest, AFormIsShownOnlyInARegionAndItsAnswerIsKept) {
    EXPECT_EQ(Ask(platform->consent, &Consent::ShowFormIfRequired), "");
    EXPECT_FALSE(platform->consent.IsPrivacyOptionsRequired());

    const std::vector<std::string> gdpr = {"consent.region='gdpr'", "consent.vendor_number=3"};
    Launch(gdpr);
    Ask(platform->consent, &Consent::UpdateInformation);
    // The region requires consent and no form has been answered yet.
    EXPECT_FALSE(platform->consent.CanRequestAds());
    AnswerForm(&Consent::ShowFormIfRequired, true);

    Launch(gdpr);
    // The kept answer makes a second form needless, so the request is answered within its frame.
    EXPECT_EQ(Ask(platform->consent, &Consent::ShowFormIfRequired), "");
    EXPECT_EQ(platform->consent.PreferenceNumber("IABTCF_gdprApplies"), 1);
    // One digit per vendor up to the number set, 3, of which only the last is granted.
    EXPECT_EQ(platform->consent.PreferenceText("IABTCF_VendorConsents"), "001");
    AnswerForm(&Consent::ShowPrivacyOptionsForm, false);
    EXPECT_EQ(platform->consent.PreferenceText("IABTCF_VendorConsents"), "000");

    // The answer given under the other region does not count here, so a form has to appear again.
    Launch({"consent.region='us'"});
    Ask(platform->consent, &Consent::UpdateInformation);
    AnswerForm(&Consent::ShowFormIfRequired, false);
    EXPECT_EQ(platform->consent.PreferenceNumber("IABTCF_gdprApplies"), 0);
    EXPECT_EQ(platform->consent.PreferenceText("IABGPP_HDR_GppString"),
              platform->settings.Text("consent.gpp_opted_out"));
}

TEST_F(ServicesTest, TheAnalyticsLogKeepsTheNewestLinesWithinItsBound) {
    Launch({"analytics.max_log_bytes=500"});
    // Far more than 500 bytes even at the bare length of the name, so old lines have to go.
    for (int count = 0; count < 200; ++count) platform->analytics.LogEvent("Rebirth");
    // The line break becomes a space, which keeps one event on one line.
    platform->analytics.LogEvent("Cloud_Error", "CloudErrorCode", "two\nlines");
    EXPECT_EQ(platform->LoggedEvents().back(), "event Cloud_Error CloudErrorCode=two lines");
    for (const char* name : {"analytics.log", "analytics.log.old"})
        EXPECT_LE(ReadFile(platform->Home() / name).size(), 500);
}

TEST_F(ServicesTest, TheDeviceReadsItsLocaleAndNumberFormat) {
    EXPECT_EQ(platform->device.ParseNumber("1.3E+18"), 1.3e18);
    // Can exist beside the first platform because it has a home of its own.
    const auto other = MakeDesktopPlatform({.home = folder.Path() / "other",
                                            .overrides = {"device.decimal_point='٫'"},
                                            .systemLanguage = "ar_EG.UTF-8",
                                            .isHeadless = true});
    EXPECT_EQ(other->device.SystemLanguage(), "ar-EG");
    // With another decimal mark the point is refused, not skipped, as skipping it would give a
    // wrong number.
    EXPECT_EQ(other->device.ParseNumber("1.3E+18"), std::nullopt);
    EXPECT_EQ(other->device.ParseNumber("1٫5"), 1.5);
}

}  // namespace
}  // namespace tavern
