/*
 * Runs the games service against a real folder that several simulated machines share, to pin down
 * what is written, merged, kept or refused. Each machine is a home of its own whose setting points
 * to the same synced folder, so launching under another name plays the part of a second device.
 * The helpers make a request, step the clock by one frame and hand back the result, while slot
 * statuses collect in one shared field. Tests also change the files behind the service's back, as
 * a syncing program would.
 */
#include <sys/inotify.h>
#include <unistd.h>

#include "platform/desktop/files.h"
#include "platform_fixture.h"

namespace tavern {
namespace {

// Counts the times that a file of a folder is replaced.
class Replacements {
public:
    // The descriptor does not block, so Count can drain the queue and stop when read finds nothing
    // more. The folder must exist already, which is why a test signs in before it makes one of
    // these.
    Replacements(const std::filesystem::path& folder, std::string name)
        : _watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), _name(std::move(name)) {
        // Alone, the arrivals of one name would be merged into one event.
        if (inotify_add_watch(_watch, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO) < 0)
            ADD_FAILURE() << "cannot watch " << folder;
    }
    // The destructor closes the descriptor, so a copy would close it a second time.
    Replacements(const Replacements&) = delete;
    Replacements& operator=(const Replacements&) = delete;
    ~Replacements() { close(_watch); }

    // Takes the events that have queued up since the last call and adds them to a running total.
    // The result therefore counts from construction: one write, then none, then another gives 1, 1
    // and 2.
    int Count() {
        alignas(inotify_event) char events[4096];
        for (ssize_t size; (size = read(_watch, events, sizeof events)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if ((event->mask & IN_MOVED_TO) && event->len > 0 && event->name == _name) ++_count;
                // Events vary in size, since the padded name follows the fixed part and its length
                // is in len.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return _count;
    }

private:
    int _watch;
    std::string _name;
    int _count = 0;
};

class GamesTest : public PlatformTest {
protected:
    // Starts one of several machines that share a folder.
    void SignInOn(const std::string& machine) {
        // The path is relative to the machine's home, so "desk" and "laptop" both arrive at the
        // folder that synced names.
        Launch({"games.folder='../synced'"}, machine);
        ASSERT_EQ(SignIn(), "");
    }

    std::string SignIn() { return Ask(platform->games, &Games::SignIn, SignInMode::silent); }

    // Builds a callback that stores the result through a reference and the status in error. The
    // target has to live until the answer comes, so the callers step a frame before they return.
    // Each such answer overwrites error, so it tells only of the latest one.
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

    // The slot is a copy, so the caller's own stays as it was when opened. The conflict test needs
    // this to write from an outdated slot.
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

    // Makes the reports within one frame and gives their answers.
    std::vector<std::string> Report(const std::vector<std::pair<std::string, double>>& reports) {
        std::vector<std::string> answers;
        for (const auto& [achievement, percent] : reports) {
            platform->games.ReportProgress(
                owner, achievement, percent,
                [&answers](const std::string& status) { answers.push_back(status); });
        }
        Step();
        return answers;
    }

    double OnDisk(const std::string& achievement) const {
        return ReadRecordOrEmpty(achievementsFile).Get(achievement, 0.0);
    }

    std::string error;
    std::filesystem::path synced = folder.Path() / "synced";
    std::filesystem::path slotFile = synced / "PlayerData.slot";
    std::filesystem::path achievementsFile = synced / "achievements.json";
};

TEST_F(GamesTest, ASharedFolderCarriesThePlayerAndTheGame) {
    SignIn();
    const std::string stranger = platform->games.PlayerId();
    SignInOn("desk");
    const std::string player = platform->games.PlayerId();
    EXPECT_NE(player, stranger);
    EXPECT_EQ(Read(Open()), "");
    // The length is given because the data holds a null byte, at which a plain C string would end.
    const Bytes data("a\n\0\xff", 4);
    Write(Open(), data, 90);
    // The later, lower report must not take progress back: the laptop still finds 50.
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

TEST_F(GamesTest, AFrameOfReportsIsWrittenOnceAndWhatIsKnownIsNotWrittenAgain) {
    SignInOn("desk");
    Replacements writes(synced, "achievements.json");
    const std::vector<std::string> allWell(4, "");
    // Four reports in one frame, two of them for achieve08, share a single write, and the 25
    // outlasts the 10 that follows it.
    EXPECT_EQ(Report({{"achieve08", 25}, {"achieve09", 50}, {"achieve10", 100}, {"achieve08", 10}}), allWell);
    EXPECT_EQ(writes.Count(), 1);
    // The game never repeats a report that completed an achievement, so it is on disk once answered.
    EXPECT_EQ(OnDisk("achieve10"), 100);

    // Equal or lower percents are answered with success, an empty status, but leave the file
    // alone.
    EXPECT_EQ(Report({{"achieve08", 25}, {"achieve09", 20}, {"achieve10", 100}}),
              std::vector<std::string>(3));
    EXPECT_EQ(writes.Count(), 1);
    // Only achieve08 rises, from 25 to 30, and achieve11 is new. Its 150 is held to 100, as the
    // laptop's reading below shows.
    EXPECT_EQ(Report({{"achieve08", 30}, {"achieve11", 150}}), std::vector<std::string>(2));
    EXPECT_EQ(writes.Count(), 2);

    SignInOn("laptop");
    for (const auto& [achievement, percent] : std::vector<std::pair<std::string, double>>{
             {"achieve08", 30}, {"achieve09", 50}, {"achieve11", 100}}) {
        EXPECT_EQ(platform->games.Progress(achievement), percent) << achievement;
    }
}

TEST_F(GamesTest, WhatAnotherMachineWroteIsKeptAndTheHigherPercentWins) {
    SignInOn("desk");
    EXPECT_EQ(Report({{"achieve04", 50}}), std::vector<std::string>(1));
    // Written meanwhile by a machine that had not seen this one's report.
    ReplaceFile(achievementsFile, R"({"achieve04": 20, "achieve05": 70})");
    // This machine already knows 50, so it does not write, although the disk now says 20.
    Report({{"achieve04", 50}});
    EXPECT_EQ(OnDisk("achieve04"), 20) << "a report of what is known reached the disk";

    // A report with news makes the service read the file and merge it with what it knows:
    // achieve04 goes back to 50, achieve05 keeps the other machine's 70, and achieve06 is added.
    EXPECT_EQ(Report({{"achieve06", 10}}), std::vector<std::string>(1));
    EXPECT_EQ(OnDisk("achieve04"), 50);
    EXPECT_EQ(OnDisk("achieve05"), 70);
    EXPECT_EQ(OnDisk("achieve06"), 10);
    EXPECT_EQ(platform->games.Progress("achieve05"), 70);
}

TEST_F(GamesTest, AReportThatWasNotWrittenIsTakenAgain) {
    SignInOn("desk");
    // A folder in the file's place makes the write fail while the synced folder itself stays
    // reachable.
    std::filesystem::create_directory(achievementsFile);
    EXPECT_EQ(Report({{"achieve03", 100}, {"achieve04", 40}}),
              std::vector<std::string>(2, "FolderUnreachable"));
    // A failed report must not count as known, or the same report would be skipped below and never
    // reach the disk.
    EXPECT_EQ(platform->games.Progress("achieve03"), 0);

    std::filesystem::remove(achievementsFile);
    EXPECT_EQ(Report({{"achieve03", 100}, {"achieve04", 40}}), std::vector<std::string>(2));
    EXPECT_EQ(OnDisk("achieve03"), 100);
    EXPECT_EQ(OnDisk("achieve04"), 40);
}

TEST_F(GamesTest, OfTwoConflictingVersionsTheLongerPlayedWins) {
    SignInOn("desk");
    // Opened before anything was saved, so this slot has not seen the version of 500 seconds when
    // it is used to write 100 seconds.
    const SavedGameSlot openedEarly = Open();
    Write(Open(), "long", 500);
    Write(openedEarly, "short", 100);
    EXPECT_EQ(error, "LongerPlayedVersionKept");

    // A player who has seen the longer version may replace it.
    const Bytes longer = ReadFile(slotFile);
    Write(Open(), "short", 100);
    EXPECT_EQ(Read(Open()), "short");

    // Its name begins like the first slot's and it was played longest, so it would win with 900
    // seconds if it were mistaken for a version of PlayerData.
    Write(Open("PlayerData2"), "another slot", 900);
    // The copy holds 500 seconds against the 100 in the slot file, so opening takes the copy's
    // data and removes the copy.
    ReplaceFile(synced / "PlayerData (conflicted copy).slot", longer);
    EXPECT_EQ(Read(Open()), "long");
    EXPECT_FALSE(FileExists(synced / "PlayerData (conflicted copy).slot"));
}

TEST_F(GamesTest, ADamagedSlotFailsToReadAndCanBeWrittenAgain) {
    SignInOn("desk");
    Write(Open(), "whole", 5);
    // Cutting off the last byte leaves a file that still exists but is not whole.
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
    // Nothing can be created below /dev/null, as it is no folder, so this fails even for root.
    Launch({"games.folder='/dev/null/cloud'"});
    EXPECT_EQ(SignIn(), "FolderUnreachable");
    SignInOn("desk");
    // The folder vanishes after a good sign-in, so opening a slot has to notice it by itself.
    std::filesystem::remove_all(synced);
    Open();
    EXPECT_EQ(error, "FolderUnreachable");
}

}  // namespace
}  // namespace tavern
