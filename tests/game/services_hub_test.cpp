/*
 * Checks the services around the game, from rewarded offers and the server clock to consent,
 * reminders and failed saves, on a desktop platform whose faults can be set and whose events can
 * be read back. A typical test starts the game, changes manager fields or sets a fault, lets time
 * pass with Wait, then reads the result. A fault stays in Faults() until it is cleared, so a test
 * of recovery clears it first.
 */
#include "app/game.h"
#include "game/game_fixture.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "widgets/words.h"

namespace tavern {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

class ServicesHubTest : public GameTest {
protected:
    static SDKManager& Sdk() { return *SDKManager::instance; }
    DesktopPlatform& platform() { return game().platform(); }

    // Leaves the app, and gives each reminder's id with its time.
    std::map<std::string, std::string> RemindersOnLeaving() {
        game().engine().SetPaused(true);
        std::map<std::string, std::string> due;
        for (const auto& [notification, dueUtc] : platform().notifications.Scheduled()) {
            due[notification.id] = dueUtc.ToString();
        }
        return due;
    }
};

struct CountingOffer : Component, IRewardAD {
    explicit CountingOffer(int& counter) : grants(counter) {}
    void StartReward() override { ++grants; }
    int& grants;
};

TEST_F(ServicesHubTest, OneOfferIsGrantedAtATimeAndOnlyIfItStillExists) {
    Start();
    int grants = 0;
    Node& node = game().engine().scene().AddChild("Offer").Hidden();
    auto& offer = node.Add<CountingOffer>(grants);
    Sdk().CallRewardAD(offer, "FreeCash");
    Sdk().CallRewardAD(offer, "FreeCash");
    EXPECT_EQ(grants, 0);
    Wait(0.2);
    EXPECT_EQ(grants, 1);

    Sdk().CallRewardAD(offer, "FreeCash");
    // Destroyed before the grant falls due: nothing may be granted, yet processing has to end. The
    // saved 2 counts the first offer and this one, but not the repeated request.
    node.Destroy();
    Wait(0.2);
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(Sdk().isAdProcessing);
    EXPECT_EQ(Saved("ach_watchRewardAd"), "2");
}

TEST_F(ServicesHubTest, TheClockCatchesUpAtItsRereadingAndRetriesThreeMinutesAfterAFailure) {
    Start();
    const auto lag = [this] { return Now().AddHours(9) - Sdk().GetTime(); };
    // Counting by waits, the clock may fall behind the server's.
    Sdk().googleTime = Sdk().googleTime.AddSeconds(-100);
    platform().Faults()[Service::httpHead] = {.error = "Refused"};
    // Moves gameTime close to its rereading and takes the same off googleTime, so that the jump
    // itself adds no time: from 5, both move by 1194 and the lag stays near 100 s.
    const int skipped = 1199 - Sdk().gameTime;
    Sdk().gameTime += skipped;
    Sdk().googleTime = Sdk().googleTime.AddSeconds(-skipped);
    Wait(15);
    platform().Faults().clear();
    // The failure falls in the first 15 s. At 185 s the clock must still be late, and by 195 s the
    // retry has put it right.
    Wait(170);
    EXPECT_GT(lag(), 90);
    Wait(10);
    EXPECT_NEAR(lag(), 0, 1);
}

TEST_F(ServicesHubTest, TheConsentFormHoldsTheTitleAsksOnceAndCanBeChanged) {
    Start({.settings = {"consent.region='gdpr'"}, .staysOnTitle = true});
    Wait(15);
    EXPECT_EQ(Scene(), "Title");
    Tap("Refuse");
    EnterTavern();
    EXPECT_TRUE(Sdk().isNoAd);
    EXPECT_THAT(platform().LoggedEvents(),
                IsSupersetOf({"adverts network2 gdpr.consent=false", "event PushAuthorized"}));

    Restart();
    EnterTavern();
    EXPECT_TRUE(Sdk().isNoAd);
    Sdk().ShowPrivacyOptionsForm();
    WaitFor("Agree");
    Tap("Agree");
    Wait(0.2);
    EXPECT_FALSE(Sdk().isNoAd);
    EXPECT_THAT(platform().LoggedEvents(), Contains("adverts network2 gdpr.consent=true"));
}

TEST_F(ServicesHubTest, OptingOutInTheUnitedStatesReachesAllThreeNetworks) {
    Start({.settings = {"consent.region='us'"}, .staysOnTitle = true});
    WaitFor("Refuse");
    Tap("Refuse");
    EnterTavern();
    EXPECT_FALSE(Sdk().isNoAd);
    EXPECT_THAT(platform().LoggedEvents(),
                IsSupersetOf({"adverts network1 do-not-sell=true", "adverts network2 privacy.consent=false",
                              "adverts network3 consent=false"}));
}

TEST(CurrentGdpr, PurposesPassByEitherGroundAndPartnersMatchWhole) {
    CurrentGdpr record{.purposeConsent = "0000000011",
                       .vendorConsent = "01",
                       .purposeLi = "0100001",
                       .vendorLi = "01",
                       .partnerConsent = "2~189.70~dv.55"};
    // Positions count from 1. Consent covers purposes 9 and 10, purposeLi covers 2 and 7, and
    // together they let vendor 2 through; vendor 1 has a 0. Dropping the last digit takes away
    // purpose 10.
    EXPECT_TRUE(record.CanAdShow(2));
    EXPECT_FALSE(record.CanAdShow(1));
    record.purposeConsent.pop_back();
    EXPECT_FALSE(record.CanAdShow(2));

    // Partners stand between the first ~ and ~dv. 89 is merely part of 189, 2 comes before the
    // list and 55 after it.
    for (const char* given : {"189", "70"}) EXPECT_TRUE(record.IsPartnerConsent(given)) << given;
    for (const char* other : {"89", "2", "55", ""}) EXPECT_FALSE(record.IsPartnerConsent(other)) << other;
}

TEST_F(ServicesHubTest, GreetingsComeDailyAndNeverAtNight) {
    // The greeting comes from the day after leaving, five minutes before the time play began:
    // 20:30 gives 20:25 and 11:02 gives 10:57. A start in the night is moved to the morning, 07:00
    // to 09:55 and 23:30 to 09:25.
    const struct {
        const char* started;
        const char* left;
        const char* greeted;
    } cases[] = {{"2026-03-01T20:30:00", "2026-03-01T21:00:00", "2026-03-02T20:25:00"},
                 {"2026-03-01T07:00:00", "2026-03-01T08:00:00", "2026-03-02T09:55:00"},
                 {"2026-03-01T23:30:00", "2026-03-02T10:00:00", "2026-03-03T09:25:00"},
                 {"2026-03-01T11:02:00", "2026-03-02T10:59:00", "2026-03-03T10:57:00"}};
    for (const auto& [started, left, greeted] : cases) {
        Start({.clock = *DateTime::ParseIso(left)});
        Sdk().gameStartDate = *DateTime::ParseIso(started);
        auto due = RemindersOnLeaving();
        for (int day = 0; day < 3; ++day) {
            EXPECT_EQ(due[fmt::format("hiPush{}Day", day + 1)],
                      DateTime::ParseIso(greeted)->AddDays(day).ToString());
        }
    }
}

TEST_F(ServicesHubTest, TheFullPantryWaitsForTheMorningAndCountsTheBoosterOnlyWhileItRuns) {
    Start();
    const int seconds = DataManager::instance->GetOfflineTime();
    const DateTime full = *DateTime::ParseIso("2026-03-05T22:40:00");
    // The first game only told how long the pantry takes to fill. This one is left that long
    // before 22:40, so the reminder would fall at night and is expected at 09:40 instead.
    Start({.clock = full.AddSeconds(-seconds)});
    DataManager& data = *DataManager::instance;
    data.incGold = 6;
    data.adGoldTimer = 600;
    // incGold already includes the booster, which has 600 s left, so the income after that is
    // divided by its bonus. With a bonus of 2, 3600 seconds and an effect of 1: 3600 + 3 * 3000 =
    // 12600.
    const double earned = (6 * 600 + 6.0 / data.GetAdGoldBonus() * (seconds - 600)) * data.GetOfflineEffect();

    EXPECT_THAT(RemindersOnLeaving()["goldPush"], HasSubstr("2026-03-06 09:40"));
    EXPECT_EQ(platform().notifications.Scheduled().front().notification.body,
              Tr("Notification_Full2", GoldStringChanger::GetGoldString(earned)));
    game().engine().SetPaused(false);
    EXPECT_THAT(platform().notifications.Scheduled(), IsEmpty());
}

TEST_F(ServicesHubTest, TheSaveErrorNoticeKeepsTheFirstErrorAsItIsWritten) {
    Start();
    // The tag and {0} must come out as plain characters, and the second failure must not replace
    // the first.
    for (const char* error : {"<color=#ff0000>disk {0} full", "second"}) {
        platform().Faults()[Service::storage] = {.error = error};
        DataManager::instance->SetSaveData(false);
    }
    platform().Faults().clear();
    Wait(1);
    EXPECT_THAT(TextOf("SavePopup/Window/Body/Text"),
                HasSubstr(Tr("Save_ErrorCode") + "\n<color=#ff0000>disk {0} full"));
    Tap("SavePopup/Window/Body/Confirm");
    EXPECT_FALSE(Shown("SavePopup"));
}

}  // namespace
}  // namespace tavern
