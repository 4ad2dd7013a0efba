/*
 * Puts the save store through restarts, damage, full or read-only disks, sudden kills and a second
 * game, and checks that the file on disk is either whole or refused. Most tests set a stage number
 * in the cache, flush it and load it again, since one small number tells which version of the file
 * survived. Some change limits or permissions of the whole process or home and have to put them
 * back before they read or end.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>

#include "engine/ordered_map.h"
#include "platform/desktop/files.h"
#include "platform_fixture.h"

namespace tavern {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mode { slow, fast };

struct Card {
    // The two functions below are what lets the store hold this type, alone or inside a map.
    int level = 0;

    SaveValue ToSave() const { return SaveValue::From(level); }
    static Card FromSave(const SaveValue& value) { return {value.As<int>()}; }
    bool operator==(const Card&) const = default;
};

class SaveStoreTest : public PlatformTest {
protected:
    SaveStore& Store() { return platform->saveStore; }

    void SaveStage(int stage) {
        Store().Cache().Set("stage", stage);
        Store().Flush();
    }

    // Loading first drops whatever the cache holds, so a stage whose flush failed does not show. A
    // file without a stage gives -1.
    int StageOnDisk() {
        Store().Load();
        return Store().Cache().Get("stage", -1);
    }

    // The relaunch destroys the platform and its cache, so the value can only come from the file.
    template <class T>
    void ExpectToSurviveARestart(const T& value) {
        Store().Cache().Set("key", value);
        Store().Flush();
        Launch();
        Store().Load();
        EXPECT_EQ(Store().Cache().Get<T>("key"), value);
    }
};

// While it lives, file permissions hold for this thread even when the tests run as root.
class BoundByPermissions {
public:
    // Drops only the right to bypass file permissions, and only from the effective set. It stays
    // in the permitted set, so the destructor can take it back.
    BoundByPermissions() {
        syscall(SYS_capget, &_header, _usual.data());
        auto reduced = _usual;
        reduced[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &_header, reduced.data());
    }
    ~BoundByPermissions() { syscall(SYS_capset, &_header, _usual.data()); }

private:
    // A pid of 0 stands for the calling thread.
    __user_cap_header_struct _header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> _usual{};
};

TEST_F(SaveStoreTest, EveryTypeComesBackExactlyAndInOrder) {
    // These are hard to write as text: 0.1 + 0.2 needs 17 digits, 5e-324 is the smallest double,
    // and JSON has no number for infinity.
    ExpectToSurviveARestart(
        std::vector{0.1 + 0.2, 5e-324, -1e308, 3.0, std::numeric_limits<double>::infinity()});
    ExpectToSurviveARestart(std::string("호떡 \"\n"));
    ExpectToSurviveARestart(Mode::fast);
    ExpectToSurviveARestart(std::array{clock.UtcNow(), DateTime::Min()});
    // The keys are out of alphabetical order, so a map that sorted them would fail.
    ExpectToSurviveARestart(OrderedMap<Card>{{"Z", {1}}, {"A", {2}}, {"M", {3}}});
    ExpectToSurviveARestart(std::map<int, std::vector<bool>>{{2, {true, false}}, {10, {}}});
}

TEST_F(SaveStoreTest, AnyChangedOrMissingByteIsFound) {
    SaveStage(7);
    const Bytes whole = Store().ReadRaw();
    for (size_t at = 0; at < whole.size(); ++at) {
        Bytes changed = whole;
        // Flips one bit in each byte in turn. The line after next tries each shorter beginning,
        // down to no bytes at all.
        changed[at] ^= 1;
        EXPECT_THROW(Store().Open(changed), SaveError) << at;
        EXPECT_THROW(Store().WriteRaw(whole.substr(0, at)), SaveError) << at;
    }
    // The seal is valid here, but the content is a list and not a map of keys.
    EXPECT_THROW(Store().WriteRaw(Store().Seal(SaveValue::FromJson("[]"))), SaveError);
    EXPECT_EQ(StageOnDisk(), 7);
}

TEST_F(SaveStoreTest, ACopyOpensOnAnotherDeviceUnderTheSamePassword) {
    SaveStage(7);
    const Bytes copy = Store().ReadRaw();
    Launch({}, "other");
    SaveStage(1);
    // Open only looks into the copy and leaves the cache at 1, whereas WriteRaw replaces both the
    // file and the cache.
    EXPECT_EQ(Store().Open(copy).Get("stage", 0), 7);
    EXPECT_EQ(Store().Cache().Get("stage", 0), 1);
    Store().WriteRaw(copy);
    EXPECT_EQ(Store().Cache().Get("stage", 0), 7);
    EXPECT_EQ(Store().ReadRaw(), copy);
    // Back on the first home, whose file was sealed under the usual password.
    Launch({"save.password='another'"});
    EXPECT_THROW(Store().Load(), SaveError);
}

TEST_F(SaveStoreTest, BackupsAgeAndRestoreOneGenerationAtATime) {
    EXPECT_FALSE(Store().Restore(SaveFile::current));
    for (const int stage : {1, 2, 3}) {
        // The older backup has to move on before the newer one takes its place. After three rounds
        // the files hold 3, 2 and 1, from the current one to the oldest.
        Store().Backup(SaveFile::firstBackup);
        Store().Backup(SaveFile::current);
        SaveStage(stage);
    }
    EXPECT_TRUE(FileExists(platform->Home() / "save.dat.bac.bac"));
    EXPECT_TRUE(Store().Restore(SaveFile::current));
    EXPECT_EQ(StageOnDisk(), 2);
    // Brings 1 into the first backup, from where the next line fetches it.
    Store().Restore(SaveFile::firstBackup);
    Store().Restore(SaveFile::current);
    EXPECT_EQ(StageOnDisk(), 1);
}

TEST_F(SaveStoreTest, AWriteThatRunsOutOfRoomIsReportedAndLeavesTheOldFile) {
    SaveStage(1);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{10, usual.rlim_max};
    // Writing past the limit raises this signal, which would end the process. Once it is ignored,
    // the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit goes down, so it can be raised again.
    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THAT([&] { SaveStage(2); }, ThrowsMessage<SaveError>(HasSubstr("save.dat")));
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(StageOnDisk(), 1);
}

TEST_F(SaveStoreTest, AReadOnlyHomeOpensAndReportsEachWrite) {
    using std::filesystem::perms;
    SaveStage(1);
    const std::filesystem::path home = platform->Home();
    // Without write permission no file can be created in the home or replaced by renaming.
    permissions(home, perms::owner_read | perms::owner_exec);
    {
        const BoundByPermissions bound;
        Launch();
        EXPECT_THAT([&] { SaveStage(2); }, ThrowsMessage<SaveError>(HasSubstr("save.dat")));
        EXPECT_THROW(Store().Backup(SaveFile::current), SaveError);
        EXPECT_EQ(StageOnDisk(), 1);
    }
    // Removing files also needs write permission on their folder.
    permissions(home, perms::owner_all);
}

TEST_F(SaveStoreTest, AKillDuringSavingLeavesAWholeFile) {
    // The padding makes each write long enough for a kill to land inside it.
    Store().Cache().Set("padding", std::string(200'000, 'x'));
    SaveStage(0);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        // Must stop here on failure: kill with -1 would signal every process it may reach.
        ASSERT_GE(writer, 0);
        // The child never leaves this loop, so it cannot run the rest of the test. The parent
        // skips it.
        for (int stage = 1; writer == 0; ++stage) SaveStage(stage);
        // From 0 to 32.3 milliseconds, to hit different moments of a save.
        usleep(1700 * round);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // A torn file would throw and a lost one give -1.
        ASSERT_GE(StageOnDisk(), 0);
    }
}

TEST_F(SaveStoreTest, ASecondGameOnTheSameHomeIsRefused) {
    EXPECT_THAT([&] { MakeDesktopPlatform({.home = platform->Home(), .isHeadless = true}); },
                ThrowsMessage<SaveError>(HasSubstr("already running")));
    EXPECT_EQ(&Platform::Current(), platform.get());
}

TEST(SaveValue, MergingReplacesValuesAndJoinsMaps) {
    SaveDocument save = SaveDocument::FromJson(R"({"z":1,"levels":{"b":1,"a":1},"list":[1,2]})");
    // Maps are joined key by key and keep their order, with "b" replaced in place and "c" added
    // last, but a list is replaced as a whole.
    save.Merge(SaveDocument::FromJson(R"({"levels":{"c":3,"b":2},"list":[3],"new":true})"));
    EXPECT_EQ(save.ToJson(), R"({"z":1,"levels":{"b":2,"a":1,"c":3},"list":[3],"new":true})");
}

TEST(SaveValue, AWrongTypeNamesItsKey) {
    const SaveDocument save = SaveDocument::FromJson(R"({"stage":"x","cash":3000000000,"whole":4.0})");
    EXPECT_THAT([&] { save.Get("stage", 0); }, ThrowsMessage<SaveError>(HasSubstr("\"stage\"")));
    // A number too large for int is held to the highest int, and 4.0 passes as a whole number.
    EXPECT_EQ(save.Get("cash", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(save.Get("whole", 0), 4);
    EXPECT_THROW(SaveDocument::FromJson("{\"stage\":"), SaveError);
}

}  // namespace
}  // namespace tavern
