/*
 * Checks which save a player ends up with when two devices share one cloud folder.
 * UploadFromOtherDevice plays a first game that leaves a cloud copy and remembers its account;
 * StartHere then starts this device with a local save of a chosen play time, account and version.
 * The amount of jade afterwards tells which save was taken. Later tests delay, break or silence
 * the cloud slot and check that the player still gets in and that no copy is lost or brought back
 * by a late answer.
 */
#include <fstream>

#include "app/game.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "game/game_fixture.h"
#include "services/sdk_manager.h"
#include "state/cloud_save_client.h"
#include "state/data_manager.h"
#include "support/temp_folder.h"
#include "widgets/words.h"

namespace tavern {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::StartsWith;

constexpr int kCloudJade = 777;
constexpr int kLocalJade = 111;

std::string SaveOf(int jade, int secondsPlayed) {
    return MidGameSave(
        {.save = fmt::format(R"({{"nowCash": {}, "ach_playTimer": {}}})", jade, secondsPlayed)});
}

// This device shares its cloud folder with another.
class CloudSaveTest : public GameTest {
protected:
    std::string Folder() const { return fmt::format("games.folder='{}'", _cloud.Path().string()); }
    DesktopPlatform& platform() { return game().platform(); }
    int Jade() const { return static_cast<int>(SavedNumber("nowCash")); }

    // Only one game runs at a time, so this comes before this device's start.
    void UploadFromOtherDevice(int secondsPlayed, std::string version = "1.0.0") {
        Playthrough other;
        other.Start({.save = SaveOf(kCloudJade, secondsPlayed),
                     .settings = {Folder(), "app.version='" + version + "'"}});
        // Play time decides between two saves, and the tests sit one second apart around the
        // limit, so the exact value is put back before the upload.
        DataManager::instance->ach_playTimer = secondsPlayed;
        DataManager::instance->AutoCloudSave(false);
        other.Wait(0.2);
        _account = other.game().platform().games.PlayerId();
    }

    // The account is written into the save, so a test can make it belong to somebody else. The
    // name carries markup and a brace pair that must be shown letter for letter. The game stays on
    // the title so that tests can answer its questions.
    void StartHere(int secondsPlayed, std::string account, std::string version = {}) {
        SaveValue save = SaveValue::FromJson(SaveOf(kLocalJade, secondsPlayed));
        save.Set("userID", account);
        if (!version.empty()) save.Set("version", version);
        save.Set("userName", "<size=99>Tori {0}");
        Start({.save = save.ToJson(),
               .settings = {Folder(), "links.support_mail='help@example.org'"},
               .staysOnTitle = true});
    }

    void StartHere(int secondsPlayed) { StartHere(secondsPlayed, _account); }
    void StartHereFromVersion(std::string version, int secondsPlayed) {
        StartHere(secondsPlayed, _account, std::move(version));
    }

    void Press(std::string_view path) {
        WaitFor(path, 15);
        Wait(0.4);
        Tap(path);
    }

    // Reads the slot, after writing it if bytes are given.
    Bytes Slot(std::optional<Bytes> replacement = {}) {
        Games& games = platform().games;
        const Tracked owner;
        Bytes found;
        games.OpenSlot(owner, kCloudSlot, [&](const SavedGameSlot& slot, const std::string&) {
            if (replacement) games.WriteSlot(owner, slot, {.data = *replacement}, [](auto&, auto&) {});
            games.ReadSlot(owner, slot, [&](const Bytes& data, const std::string&) { found = data; });
        });
        Wait(0.1);
        return found;
    }

    void UseCloudPopup(const char* form) {
        // The name picks the saving or the loading form and has to be set before the popup opens.
        GameManager::instance->popupName = form;
        EndPopupHandler::instance->OpenPopup("CloudPopup");
        Press("CloudPopup/Window/Body/Yes");
        Wait(1.5);
    }

private:
    TempFolder _cloud;
    std::string _account;
};

TEST_F(CloudSaveTest, WithoutAnAccountABackupStillBringsItsLanguage) {
    // Without sign-in the cloud cannot supply a save, so the language has to come from the backup
    // on this device.
    StartMidGame({.save = R"({"language": 5})"}, {.settings = {"games.sign_in=false"}});
    DataManager::instance->SetSaveData(true);
    std::ofstream(platform().Home() / "save.dat") << "damaged";
    DataManager::instance->LoadingReset();  // so that quitting saves nothing
    Restart();
    WaitForTavern();
    EXPECT_TRUE(std::filesystem::exists(platform().Home() / "save.dat.damaged-1"));
    EXPECT_EQ(Saved("language"), "5");
}

TEST_F(CloudSaveTest, AGameIsCarriedToANewDevice) {
    UploadFromOtherDevice(1000);
    Start({.settings = {Folder()}});
    EXPECT_EQ(Jade(), kCloudJade);
    EXPECT_THAT(platform().LoggedEvents(), Contains("event First_Open_Load"));
}

TEST_F(CloudSaveTest, CloseSavesNeedNoQuestionAndTheReplacedOneBecomesABackup) {
    UploadFromOtherDevice(1364);
    // The cloud copy has 1364 seconds. Local saves that are 364 ahead, equal or 364 behind need no
    // question: the longer one wins, and on a tie the local one stays.
    for (const auto& [localSeconds, jade] :
         {std::pair{1728, kLocalJade}, {1364, kLocalJade}, {1000, kCloudJade}}) {
        StartHere(localSeconds);
        EnterTavern();
        EXPECT_EQ(Jade(), jade) << localSeconds;
    }
    SaveStore& store = platform().saveStore;
    // The last round replaced the local save with the cloud copy, so the backup must bring the
    // local jade back.
    store.Restore(SaveFile::current);
    EXPECT_EQ(store.Open(store.ReadRaw()).Get("nowCash", 0), kLocalJade);
}

TEST_F(CloudSaveTest, SavesFarApartAreThePlayersToChooseBetween) {
    UploadFromOtherDevice(1365);
    for (const auto& [button, jade] : {std::pair{"Local", kLocalJade}, {"Cloud", kCloudJade}}) {
        StartHere(1000);
        Press("Cloud");
        Press("No");
        // The copy is 365 seconds ahead, one more than in the test above, and that is enough to
        // ask. 1365 seconds are 22 * 60 + 45, and 1000 are 16 * 60 + 40. Answering No first must
        // lead back to the choice.
        EXPECT_EQ(TextOf("CloudSave/Time/Value"), "22:45");
        EXPECT_EQ(TextOf("LocalSave/Time/Value"), "16:40");
        Press(button);
        Press("Yes");
        EnterTavern();
        EXPECT_EQ(Jade(), jade);
    }
}

TEST_F(CloudSaveTest, AnotherAccountsSaveIsKeptByQuittingOrGivenUpForTheCloud) {
    UploadFromOtherDevice(1000);
    StartHere(1000, "someone else");
    Press("Local");
    EXPECT_EQ(TextOf("LocalSave/Name/Value"), "<size=99>Tori {0}");
    // Keeping a save of another account means leaving the game; the next start asks again, and the
    // cloud can still be chosen.
    Press("Yes");
    EXPECT_TRUE(HasQuit());

    Kill();
    Press("Cloud");
    Press("Yes");
    EnterTavern();
    EXPECT_EQ(Jade(), kCloudJade);
}

TEST_F(CloudSaveTest, ACopyFromANewerAppIsRefusedAndLeftAlone) {
    UploadFromOtherDevice(1000, "1.1.0");
    Start({.settings = {Folder()}, .staysOnTitle = true});
    // With no store to open, the page stays.
    Press("Confirm");
    EXPECT_EQ(TextOf("CloudTextPopup/Window/Body/Text"), Tr("Load_Version", "1.1.0", "1.0.0"));
    // Read before play begins, to compare with the slot after an upload was asked for: a refused
    // copy must not be replaced by the game played here.
    const Bytes copy = Slot();
    Press("Start");
    EnterTavern();
    EXPECT_NE(Jade(), kCloudJade);
    DataManager::instance->AutoCloudSave(false);
    Wait(1);
    EXPECT_EQ(Slot(), copy);
}

// The game here is 1.0.0, but the save it plays was last written by 0.9.0.
TEST_F(CloudSaveTest, ARefusalTellsTheCopysVersionFromTheVersionOfTheSaveBeingPlayed) {
    UploadFromOtherDevice(1000, "1.2.0");
    StartHereFromVersion("0.9.0", 1100);
    EnterTavern();
    UseCloudPopup("Load");
    const std::string& shown = GameManager::instance->cofirmPopupText;
    EXPECT_THAT(shown, HasSubstr("cloud copy is from version 1.2.0"));
    EXPECT_THAT(shown, HasSubstr("save you are playing is from version 0.9.0"));
    EXPECT_NE(Jade(), kCloudJade);
}

TEST_F(CloudSaveTest, AnUnreadableCopyIsALoadErrorAndIsNeverOverwritten) {
    StartHere(1000);
    EnterTavern();
    Slot("crumbs");
    StartHere(1000);
    Press("Confirm");
    WaitFor("Start");
    EXPECT_THAT(TextOf("CloudTextPopup/Window/Body/Text"), StartsWith(Tr("Load_Error")));
    Press("Start");
    EnterTavern();
    EXPECT_EQ(Jade(), kLocalJade);
    DataManager::instance->AutoCloudSave(false);
    Wait(1);
    EXPECT_EQ(Slot(), "crumbs");
}

TEST_F(CloudSaveTest, WhateverTheSlotDoesThereIsAWayInAndItsLateAnswerChangesNothing) {
    UploadFromOtherDevice(1100);
    for (const Service service : {Service::slotOpen, Service::slotRead}) {
        for (const Fault& fault : {Fault{.error = "Burnt"}, Fault{.isSilent = true}, Fault{.delay = 13}}) {
            // The copy is 100 seconds ahead and would win without a question, so local jade proves
            // that it was not taken. The fault is set after the start because it belongs to the
            // platform of the game just started.
            StartHere(1000);
            platform().Faults()[service] = fault;
            Press("Start");
            EnterTavern();
            EXPECT_EQ(Jade(), kLocalJade);
            EXPECT_FALSE(SDKManager::instance->isAutoSave);
        }
    }
}

TEST_F(CloudSaveTest, AfterATimeOutOnlyARetryReachesTheCopy) {
    UploadFromOtherDevice(1100);
    StartHere(1000);
    platform().Faults()[Service::slotOpen] = {.delay = 13};
    // Longer than the delay of 13, so the late answer has arrived by now and must have been
    // ignored.
    Wait(20);
    EXPECT_FALSE(Shown("Help"));
    platform().Faults()[Service::slotOpen] = {.error = "Burnt & <b>"};
    Press("Retry");
    Press("Help");
    // The error text goes into the link percent-encoded: a space as %20, the ampersand as %26, the
    // angle brackets as %3C and %3E, with a line break, %0A, on either side.
    EXPECT_THAT(platform().Record().openedLinks, Contains(HasSubstr("%0ABurnt%20%26%20%3Cb%3E%0A")));
    platform().Faults().clear();
    Press("Retry");
    EnterTavern();
    EXPECT_EQ(Jade(), kCloudJade);
    EXPECT_THAT(platform().LoggedEvents(),
                IsSupersetOf({"event Cloud_Error CloudErrorCode=TimeOver", "event Cloud_OpenError"}));
}

TEST_F(CloudSaveTest, AManualSaveCanBeLoadedBack) {
    StartHere(1000);
    EnterTavern();
    UseCloudPopup("Save");
    EXPECT_EQ(GameManager::instance->cofirmPopupText, Tr("Save_Done"));
    EndPopupHandler::instance->ClosePopup();

    // Takes away all the jade, 111 - 111 = 0, so that only the loaded copy can bring it back.
    DataManager::instance->GetCash(-kLocalJade);
    UseCloudPopup("Load");
    EXPECT_EQ(GameManager::instance->cofirmPopupText, Tr("Load_Done"));
    DataManager::instance->LoadingReset();
    Step();
    EnterTavern();
    EXPECT_EQ(Jade(), kLocalJade);
}

TEST_F(CloudSaveTest, TheCloudPopupStaysOpenWhenTheSignInFails) {
    Start({.save = MidGameSave(), .settings = {"games.sign_in=false"}});
    UseCloudPopup("Load");
    EXPECT_TRUE(Shown("CloudPopup"));
}

TEST_F(CloudSaveTest, AnUploadThatOpensLateDoesNotUndoADeletion) {
    StartHere(1000);
    EnterTavern();
    Slot(platform().saveStore.ReadRaw());
    // Only the upload is meant to open slowly. The fault is removed before the deletion, which can
    // then finish first, and the wait of 3 outlasts the delay of 2, so the late opening has
    // happened before the slot is read.
    platform().Faults()[Service::slotOpen] = {.delay = 2};
    DataManager::instance->AutoCloudSave(false);
    platform().Faults().clear();
    // Starts as a text of the test's own, so a callback that never comes cannot pass for success.
    std::string outcome = "no answer";
    DataManager::instance->DeleteCloudSave([&outcome](const std::string& error) { outcome = error; });
    Wait(3);
    EXPECT_EQ(outcome, "");
    EXPECT_EQ(Slot(), "");
}

}  // namespace
}  // namespace tavern
