/*
 * Plays the story scenes, the album that replays them and the review prompt, and checks what is
 * shown, in which order and how often. Most tests fire a trigger through Hub() and read back the
 * scene playing; DialogList turns a trigger into a scene and DialogData holds its lines. What has
 * been seen or paid is kept in the save, so several tests restart or kill the game to look at it
 * again.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/render/sprite.h"
#include "engine/ui/input.h"
#include "engine/ui/recycling_list.h"
#include "flow/game_manager.h"
#include "game/game_fixture.h"
#include "rewards/dialog_replay_list.h"
#include "state/data_manager.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"
#include "tables/text_manager.h"

namespace tavern {
namespace {

using testing::ElementsAre;

// Taps sooner than this after a scene opens are ignored, so tests wait this long before they start
// counting taps.
constexpr double kUntilTapsCount = 0.7;

// The trigger must have an entry in DialogList, since the result is used without a check.
const std::string& SceneOf(std::string_view trigger) {
    return DialogList::GetEntity(trigger)->DialogId;
}

int LineCount(const std::string& scene) {
    return static_cast<int>(std::ranges::count(DialogData::All(), scene, &DialogData::name));
}

class StoryTest : public GameTest {
protected:
    // Past the tutorial, with no scene seen but the first and those of the upgrades owned.
    void StartUnread(const MidGame& game = {}) {
        // Replaces any save in the argument and keeps its other settings, such as the upgrades
        // left out.
        MidGame unread = game;
        unread.save = R"({"dialogList": ["Dia_0001"]})";
        StartMidGame(unread);
    }

    void Trigger(const std::string& name) { Hub().CheckDialog(name, 0, nullptr, nullptr, name); }
    // Empty when no scene is on screen, which lets a test ask for silence with the same call.
    std::string Playing() const { return PageState() == "dialog" ? Hub().dialogId : ""; }

    void TapOn(int times, std::string_view window = "Dialog") {
        for (int i = 0; i < times; ++i) Tap(fmt::format("{}/Touch", window));
    }

    void OpenAlbum() {
        Hub().OpenDialogReplay();
        Wait(0.5);
    }

    // The triggers of the album's entries that are in view, from the top.
    std::vector<std::string> AlbumEntries(size_t count) const {
        std::vector<std::string> names;
        const auto& list = *Find("DialogReplay/Window/Body/List").Get<RecyclingList>();
        // Stops at the first missing cell, so a short list returns fewer names than asked for and
        // an exact comparison shows it.
        for (int i = 0; names.size() < count && list.CellOf(i); ++i) names.push_back(list.CellOf(i)->name);
        return names;
    }
};

TEST_F(StoryTest, ANewGameOpensWithItsSceneOnceAndTapsWalkThroughIt) {
    Start();
    WaitUntil([&] { return Scene() == "MainScene" && PageState() == "dialog"; });
    // The lines of a scene have consecutive indices, so the first one plus an offset finds the
    // others.
    const int first = DialogData::GetEntity("Dia_0001")->Index;
    const auto line = [&](int offset) { return TextManager::instance->Dialog(first + offset); };

    TapOn(3);
    Wait(kUntilTapsCount);
    EXPECT_EQ(TextOf("Paper/Line"), line(0)) << "the first taps come too early to count";

    Input::Current().KeyDown(Key::space);
    Input::Current().KeyUp(Key::space);
    Step();
    TapOn(LineCount("Dia_0001") - 2);
    Wait(0.5);
    EXPECT_EQ(TextOf("Paper/Line"), line(LineCount("Dia_0001") - 1));
    TapOn(1);
    EXPECT_EQ(PageState(), "main");

    Restart();
    WaitForTavern();
    Wait(2);
    EXPECT_EQ(Playing(), "");
}

TEST_F(StoryTest, ScenesQueueOnceEachAndAnUpgradeWaitsForItsOwn) {
    StartUnread({.without = {"U_A0003"}});
    std::vector<std::string> released;
    // Declared after the vector and so destroyed before it, while the vector the handler writes to
    // still exists.
    const Tracked listener;
    DataManager::upgradeDoneEvent.Subscribe(listener,
                                            [&](const std::string& name) { released.push_back(name); });

    // The first scene plays while the rest arrive: one "10" has to queue, its double must be
    // dropped, and the review must not open on top.
    Trigger("U_A0003");
    Trigger("10");
    Trigger("10");
    Hub().OpenReveiwPopup();
    EXPECT_EQ(Playing(), SceneOf("U_A0003"));
    EXPECT_FALSE(Shown("Review"));
    EXPECT_THAT(released, ElementsAre());

    Back();
    // An upgrade is announced only when its scene is over, and the next scene in the queue starts
    // right then.
    EXPECT_THAT(released, ElementsAre("U_A0003"));
    EXPECT_EQ(Playing(), SceneOf("10"));
    Wait(1);
    Tap("Skip");
    // Silence after the skip proves that the second "10" was never queued.
    EXPECT_EQ(Playing(), "");

    // One with no scene, and one whose scene counts as seen because the save already owned it.
    Trigger("U_B0101");
    Trigger("U_A0002");
    EXPECT_EQ(Playing(), "");
    // Without a scene to wait for, an upgrade is announced straight away.
    EXPECT_THAT(released, ElementsAre("U_A0003", "U_B0101", "U_A0002"));
}

TEST_F(StoryTest, RebirthsAndChallengesPlayTheEarliestSceneThatIsDue) {
    StartUnread();
    DataManager& data = *DataManager::instance;
    // One rebirth makes both scenes due. Each call plays the earliest one unseen, and the third
    // finds none left.
    data.ach_rebirthCount = 1;
    for (const char* trigger : {"R_1", "R_2"}) {
        EXPECT_TRUE(Hub().CheckRebirthDialog());
        EXPECT_EQ(Playing(), SceneOf(trigger));
        Back();
    }
    EXPECT_FALSE(Hub().CheckRebirthDialog());

    data.hCurrentStage = 3;
    // The flag chooses the kind of scene: a first clear plays H_1 once and then nothing, while
    // another clear at stage 3 plays H_3.
    const std::pair<bool, std::string> clears[] = {
        {true, SceneOf("H_1")}, {true, ""}, {false, SceneOf("H_3")}};
    for (const auto& [isFirst, scene] : clears) {
        Hub().CheckHurdle(isFirst);
        EXPECT_EQ(Playing(), scene);
        if (!scene.empty()) Back();
    }
}

TEST_F(StoryTest, EveryFacilityAndHireHasASceneAndEveryLineFitsWithItsPictures) {
    StartMidGame();
    // The first facility, and the first two hires below, are not required to have a scene.
    for (const BuildData& row : BuildData::All().subspan(1))
        EXPECT_TRUE(DialogList::GetEntity(row.name + "_1"));
    for (const GuardianData& row : GuardianData::All().subspan(2)) {
        EXPECT_TRUE(DialogList::GetEntity(row.name + "_1"));
    }

    for (const DialogList& scene : DialogList::All()) {
        EXPECT_TRUE(Sprite::Exists(scene.Thm)) << scene.name;
        Hub().ReplayDialog(scene.DialogId);
        Wait(kUntilTapsCount);
        const Label& line = *Find("Paper/Line").Get<Label>();
        // One tap for each line must end the scene exactly; every line is checked before the tap
        // that replaces it.
        for (int left = LineCount(scene.DialogId); left > 0; --left) {
            EXPECT_FALSE(line.Overflows()) << line.Text();
            TapOn(1);
        }
        // Stops the test here, because a scene left open would spoil all those after it.
        ASSERT_EQ(Playing(), "") << scene.name;
    }
}

TEST_F(StoryTest, TheAlbumPaysEachSeenSceneOnceAndThenReplaysIt) {
    // Two scenes are seen and one of them is already paid: E001_1 can be claimed, Tuto_0 can only
    // be replayed, and Tuto_1 is still unseen.
    StartMidGame({.save = R"({"dialogList": ["Dia_0001", "Dia_3001"], "dialogRewardList": ["Dia_0001"]})",
                  .features = std::vector<std::string>{}});
    const double jade = SavedNumber("nowCash");
    OpenAlbum();
    EXPECT_EQ(TextOf("Head/Count"), fmt::format("Scenes: 2/{}", DialogList::CountEntities()));
    // A scene with a reward waiting comes before all others; once claimed it drops back behind the
    // Tuto entries.
    EXPECT_THAT(AlbumEntries(3), ElementsAre("E001_1", "Tuto_0", "Tuto_1"));
    // The filter goes from all to seen, then to unseen, then back to all. Three entries are asked
    // for here, so getting two shows that nothing else is left.
    Tap("Filter");
    EXPECT_THAT(AlbumEntries(3), ElementsAre("E001_1", "Tuto_0"));
    Tap("Filter");
    EXPECT_THAT(AlbumEntries(2), ElementsAre("Tuto_1", "U_A0001"));
    // Tapping an unseen entry must not play it.
    Tap("Tuto_1/Action/Replay");
    EXPECT_EQ(Playing(), "");
    Tap("Filter");

    Tap("E001_1/Action/Claim");
    EXPECT_THAT(AlbumEntries(3), ElementsAre("Tuto_0", "Tuto_1", "E001_1"));
    Kill();
    WaitForTavern();
    OpenAlbum();
    Tap("E001_1/Action/Replay");
    EXPECT_EQ(Playing(), "Dia_3001");
    Back();
    EXPECT_EQ(PageState(), "subpage");
    // The reward was added once: neither the kill nor the replay changed the sum.
    EXPECT_EQ(SavedNumber("nowCash"), jade + DialogReplayList::kRewardCashCount);
}

TEST_F(StoryTest, TheReviewPromptFollowsTheAnswersAndIsRemembered) {
    StartMidGame();
    // Each row holds the answers given in turn and the key of the line that must follow them.
    const std::pair<std::vector<const char*>, const char*> talks[] = {
        {{"No"}, "Review_9"}, {{"Yes", "No"}, "Review_11"}, {{"Yes", "Yes"}, "Review_8"}};
    for (const auto& [answers, reply] : talks) {
        Hub().OpenReveiwPopup();
        Wait(kUntilTapsCount);
        for (const char* answer : answers) {
            TapOn(6, "Review");  // Taps stop at a question.
            Wait(kUntilTapsCount);
            Tap(fmt::format("Answers/{}", answer));
        }
        Wait(0.5);
        EXPECT_EQ(TextOf("Paper/Line"), Tr(reply));
        TapOn(1, "Review");
        // Some replies need a second tap before the window closes.
        if (Shown("Review")) TapOn(1, "Review");
        EXPECT_EQ(PageState(), "main");
    }
    Restart();
    WaitForTavern();
    EXPECT_EQ(Saved("isRequestReview"), "true");
}

}  // namespace
}  // namespace tavern
