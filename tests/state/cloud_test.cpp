/*
 * Drives cloud saves, loads and resets through a fake slot, and checks the notice, the files and
 * whether uploads are still allowed afterwards. A DataManager call leaves a request waiting in
 * scene.cloud; Result() answers it step by step, then lets time run so that an unanswered step
 * ends too. Download() and Uploads() wrap the two commonest sequences.
 */
#include "state/state_test.h"
#include "tables/text_format.h"

namespace tavern {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Cloud : public StateTest {
protected:
    Cloud() {
        scene.status.isAutoSave = true;
        Launch(R"({"version": "1.0.70", "nowCash": 5})");
    }

    // Gives the slot's answers, and returns what the player then reads.
    std::string Result(const std::vector<std::string>& errors) {
        EXPECT_TRUE(scene.isLoading);
        scene.cloud.Answer(errors);
        Play(7, 10);
        EXPECT_FALSE(scene.isLoading);
        return scene.confirmText;
    }

    std::string Download(const Bytes& copy) {
        scene.cloud.copy = copy;
        data().LoadCloudSave();
        // The first answer is for opening the slot, the second for reading it.
        return Result({"", ""});
    }

    bool Uploads() {
        // Old notes would be counted as well, so they go before the attempt.
        scene.told.clear();
        data().AutoCloudSave(false);
        return scene.Times("upload") == 1;
    }
};

TEST_F(Cloud, AnUploadIsTheFileByteForByte) {
    data().nowCash = 6;
    data().SaveCloudSave();
    EXPECT_EQ(Result({"", ""}), Text("Save_Done"));
    EXPECT_EQ(scene.cloud.copy, disk.files["save.dat"]);
    // The 6 was set in memory alone, so the save has to write the file before sending it.
    EXPECT_EQ(File().Get<int>("nowCash"), 6);
    EXPECT_EQ(File().Get("userID", ""), "id-1");
}

TEST_F(Cloud, EveryFailureAndEverySilenceEndsInANotice) {
    struct Case {
        bool isSave;
        std::vector<std::string> answers;
        std::string text;
        std::vector<std::string> events;
    };
    // The first answer opens the slot and the second reads or writes it; a missing one is silence.
    // No write in this list succeeds, so the slot is still empty when the load that expects
    // Load_None comes.
    for (const Case& c : std::vector<Case>{
             {true, {"Denied"}, Text("Save_Error") + "\nDenied", {"CloudWriteError"}},
             {true, {"", "Full"}, Text("Save_Error") + "\nFull", {}},
             {false, {"Denied"}, Text("Load_Error") + "\nDenied", {"CloudReadError"}},
             {false, {"", "Version"}, Text("Load_Error") + "\nVersion", {}},
             {false, {"", ""}, Text("Load_None"), {}},
             {false, {}, Text("Open_Error"), {"CoundOpenError"}},
             {true, {""}, Text("Open_Error"), {"CoundOpenError"}},
         }) {
        scene.events.clear();
        c.isSave ? data().SaveCloudSave() : data().LoadCloudSave();
        EXPECT_EQ(Result(c.answers), c.text);
        EXPECT_EQ(scene.events, c.events) << c.text;
    }
}

TEST_F(Cloud, ADownloadBacksUpTheFileAndSurvivesUntilTheRestart) {
    EXPECT_EQ(Download(Sealed(R"({"version": "1.0.79", "nowCash": 900})")), Text("Load_Done"));
    EXPECT_EQ(File("save.dat.bac").Get<int>("nowCash"), 5);
    // Memory still holds the old game, which must not replace the cloud copy before the restart.
    EXPECT_FALSE(Uploads());
    data().LoadingReset();
    // An ordinary save here would put the old 5 back over the downloaded 900, so it must not reach
    // the file.
    data().SetSaveData(false);
    Play(0.1);
    EXPECT_EQ(engine.sceneName(), kTitleScene);
    Launch();
    EXPECT_EQ(data().nowCash, 900);
}

TEST_F(Cloud, ARefusedCopyLeavesNothingBehind) {
    const auto before = disk.files;
    EXPECT_EQ(Download(Sealed(R"({"version": "1.0.80", "newKey": 1})")),
              Format(Text("Load_Version"), "1.0.80", "1.0.70"));
    EXPECT_THAT(Download("not a save"), StartsWith(Text("Load_Error")));
    // The unknown key comes before the value of the wrong type, so a copy taken over key by key
    // would already have let it in.
    EXPECT_THAT(Download(Sealed(R"({"newKey": 1, "buildLv": 3})")), StartsWith(Text("Load_Error")));
    EXPECT_EQ(disk.files, before);
    EXPECT_FALSE(Uploads());
    // Nor in the cache, from where the next save would write it.
    data().SetSaveData(false);
    EXPECT_FALSE(File().Has("newKey"));
    EXPECT_EQ(File().Get<int>("nowCash"), 5);
}

TEST_F(Cloud, AnAnswerForASceneThatIsGoneDoesNothing) {
    scene.cloud.copy = Sealed(R"({"nowCash": 900})");
    data().LoadCloudSave();
    // The request outlives this relaunch because the fake cloud keeps its callback, which then
    // belongs to the former scene.
    Launch();
    scene.cloud.Answer({"", ""});
    EXPECT_EQ(File().Get<int>("nowCash"), 5);
}

TEST_F(Cloud, AGameThatFailedToLoadIsNeverUploaded) {
    // Shows that uploads work at first, so the refusal below comes from the damaged file.
    EXPECT_TRUE(Uploads());
    disk.files = {{"save.dat", "damaged"}};
    Launch();
    EXPECT_FALSE(Uploads());
}

TEST_F(Cloud, TheResetAnswersOnceAndHoldsUploadsUnlessItFails) {
    // The success stands last because it leaves uploads held, while the other cases expect them
    // back.
    for (const auto& [answers, error] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"Denied"}, "Denied"}, {{"", "Busy"}, "Busy"}, {{}, "TimedOut"}, {{"", ""}, ""}}) {
        std::vector<std::string> told;
        scene.cloud.copy = "copy";
        data().DeleteCloudSave([&](const std::string& result) { told.push_back(result); });
        EXPECT_FALSE(Uploads());
        scene.cloud.Answer(answers);
        Play(7, 10);
        // A late answer, as after the timeout, must neither report a second time nor delete the
        // copy.
        scene.cloud.Answer({"", ""});
        EXPECT_THAT(told, ElementsAre(error));
        EXPECT_EQ(scene.cloud.copy.empty(), error.empty());
        EXPECT_EQ(Uploads(), !error.empty());
    }
}

}  // namespace
}  // namespace tavern
