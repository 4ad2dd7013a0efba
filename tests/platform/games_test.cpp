#include "platform/desktop/files.h"
#include "platform_fixture.h"

namespace tavern {
namespace {

class GamesTest : public PlatformTest {
protected:
    // Starts one of several machines that share a folder.
    void SignInOn(const std::string& machine) {
        Launch({"games.folder='../synced'"}, machine);
        ASSERT_EQ(SignIn(), "");
    }

    std::string SignIn() { return Ask(platform->games, &Games::SignIn, SignInMode::silent); }

    template <class Result>
    Answer<Result, std::string> Into(Result& result) {
        return [this, &result](const Result& given, const std::string& status) {
            result = given;
            error = status;
        };
    }

    SavedGameSlot Open(const std::string& name = "PlayerData") {
        SavedGameSlot slot;
        platform->games.OpenSlot(owner, name, Into(slot));
        Step();
        return slot;
    }

    void Write(SavedGameSlot slot, const Bytes& data, int played) {
        platform->games.WriteSlot(owner, slot, {data, played, "Saved"}, Into(slot));
        Step();
    }

    Bytes Read(const SavedGameSlot& slot) {
        Bytes data;
        platform->games.ReadSlot(owner, slot, Into(data));
        Step();
        return data;
    }

    std::string error;
    std::filesystem::path synced = folder.Path() / "synced";
    std::filesystem::path slotFile = synced / "PlayerData.slot";
};

TEST_F(GamesTest, ASharedFolderCarriesThePlayerAndTheGame) {
    SignIn();
    const std::string stranger = platform->games.PlayerId();
    SignInOn("desk");
    const std::string player = platform->games.PlayerId();
    EXPECT_NE(player, stranger);
    EXPECT_EQ(Read(Open()), "");
    const Bytes data("a\n\0\xff", 4);
    Write(Open(), data, 90);
    for (const double percent : {50.0, 20.0})
        Ask(platform->games, &Games::ReportProgress, "achieve04", percent);

    SignInOn("laptop");
    EXPECT_EQ(platform->games.PlayerId(), player);
    EXPECT_EQ(platform->games.Progress("achieve04"), 50);
    EXPECT_EQ(Open().playedSeconds, 90);
    EXPECT_EQ(Read(Open()), data);
    platform->games.DeleteSlot(Open());
    EXPECT_EQ(Read(Open()), "");
    EXPECT_EQ(error, "");
}

TEST_F(GamesTest, OfTwoConflictingVersionsTheLongerPlayedWins) {
    SignInOn("desk");
    const SavedGameSlot openedEarly = Open();
    Write(Open(), "long", 500);
    Write(openedEarly, "short", 100);
    EXPECT_EQ(error, "LongerPlayedVersionKept");

    // A player who has seen the longer version may replace it.
    const Bytes longer = ReadFile(slotFile);
    Write(Open(), "short", 100);
    EXPECT_EQ(Read(Open()), "short");

    Write(Open("PlayerData2"), "another slot", 900);
    ReplaceFile(synced / "PlayerData (conflicted copy).slot", longer);
    EXPECT_EQ(Read(Open()), "long");
    EXPECT_FALSE(FileExists(synced / "PlayerData (conflicted copy).slot"));
}

TEST_F(GamesTest, ADamagedSlotFailsToReadAndCanBeWrittenAgain) {
    SignInOn("desk");
    Write(Open(), "whole", 5);
    std::filesystem::resize_file(slotFile, std::filesystem::file_size(slotFile) - 1);
    Read(Open());
    EXPECT_EQ(error, "SlotDamaged");
    Write(Open(), "again", 5);
    EXPECT_EQ(Read(Open()), "again");
}

TEST_F(GamesTest, NoAccountOrNoFolderIsAnErrorStatus) {
    Launch({"games.sign_in=false"});
    EXPECT_EQ(SignIn(), "SignInDisabled");
    EXPECT_FALSE(Open().isOpen);
    EXPECT_EQ(error, "NotSignedIn");
    Launch({"games.folder='/dev/null/cloud'"});
    EXPECT_EQ(SignIn(), "FolderUnreachable");
    SignInOn("desk");
    std::filesystem::remove_all(synced);
    Open();
    EXPECT_EQ(error, "FolderUnreachable");
}

}  // namespace
}  // namespace tavern
