/*
 * Checks the driver's text commands against a small scene built by hand, so that each expected
 * answer can be worked out from the boxes below. SetUp starts a game that stays on its title,
 * registers and loads the scene, and steps once more before the test body runs. Buttons made by
 * AddButton append their node's name to the shared list of clicks, which tells a test which taps
 * got through. The last two tests need no scene: one imports saves into games it starts itself,
 * the other reads program options.
 */
#include "app/game.h"
#include "driver/commands.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/stack.h"
#include "game/game_fixture.h"

namespace tavern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The driver on a scene of its own, so that these tests do not change with the game's screens.
class DriverTest : public GameTest {
protected:
    void SetUp() override {
        Start({.staysOnTitle = true});
        Step();
        game().engine().RegisterScene("Yard", [this](Node& root) { BuildYard(root); });
        game().engine().LoadScene("Yard");
        Step();
    }

    void BuildYard(Node& root) {
        Node& canvas = root.AddChild("Canvas");
        canvas.Add<Canvas>();
        AddButton(canvas.AddChild("Bell").Box(10, 20, 100, 50)).Add<Label>().SetText("<size=20>Ring</size>");
        // Only the parent is hidden, so a refusal to tap Keg has to name the ancestor that hides
        // it.
        AddButton(canvas.AddChild("Cellar").Hidden().AddChild("Keg"));
        AddButton(canvas.AddChild("Coin").Box(200, 0, 100, 100));
        // Added after Coin with the same box, so it lies on top and swallows taps meant for Coin.
        canvas.AddChild("Rug").Box(200, 0, 100, 100).Add<Blocker>();

        // Thirty slots of 100 units make at least 3000 in a window of 400, so most jars start out
        // of view. The slot keeps the room in the stack while the button inside it is what gets
        // culled.
        auto& shelf = canvas.AddChild("Shelf").Box(0, 200, 300, 400).Add<ScrollView>();
        shelf.content().Add<Stack>(StackLayout{.fit = true});
        for (int i = 0; i < 30; ++i) {
            Node& slot = shelf.content().AddChild("Slot").Sized({300, 100});
            shelf.Cull(slot, AddButton(slot.AddChild(fmt::format("Jar{}", i)).Fill()));
        }
        // One cell serves many rows. The returned function renames it for the row it now shows,
        // and since the click handler reads the name at the time of the click, a tap reports the
        // current row.
        const auto buildCrate = [this](Node& cell) {
            AddButton(cell);
            return [&cell](int index) { cell.name = fmt::format("Crate{}", index); };
        };
        Node& crates = canvas.AddChild("Crates").Box(320, 200, 300, 400);
        crates.Add<RecyclingList>(CellLayout{.size = {0, 100}}, buildCrate).SetCount(40);
    }

    Node& AddButton(Node& node) {
        node.Add<Button>().onClick.Subscribe(node, [this, &node] { clicks.push_back(node.name); });
        return node;
    }

    std::string Answer(std::string_view line) { return RunCommand(*this, line); }

    std::vector<std::string> clicks;
};

TEST_F(DriverTest, ARefusedCommandSaysWhyAndTakesNoTime) {
    // The last command contains a byte that is not valid UTF-8 and must still get a proper answer.
    const std::pair<const char*, const char*> cases[] = {
        {"tap ell", "no node is named ell"},
        {"tap Keg", "hidden, from Yard/Canvas/Cellar down"},
        {"tap Coin", "covered by Yard/Canvas/Rug"},
        {"tap", "usage: tap"},
        {"drag 1 2 3", "usage: drag"},
        {"state now", "usage: state"},
        {"wait -1", "expected seconds"},
        {"away nan", "expected seconds"},
        {"shot /no/such/folder/a.png", "/no/such/folder/a.png"},
        {"dance \xff", "unknown command"},
    };
    // The shot that cannot be written is also reported as a problem, which TearDown would
    // otherwise count as a failure.
    ExpectProblem("a.png");
    const uint64_t frame = game().engine().frame();
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT(Answer(line), testing::AllOf(testing::StartsWith(R"({"ok":false,)"), HasSubstr(reason)));
    }
    EXPECT_EQ(game().engine().frame(), frame);
}

TEST_F(DriverTest, TapsAndListsWhatAPlayerSees) {
    EXPECT_EQ(Answer("tap Canvas/Bell"), R"({"ok":true})");
    // The point lies in Bell's box, 10 to 110 across and 20 to 70 down, and the trailing carriage
    // return must not spoil the number. The next tap lands on Rug and so adds no click.
    Answer("tap 15 25.5\r");
    Answer("tap 250 50");
    EXPECT_THAT(clicks, ElementsAre("Bell", "Bell"));

    const std::string ui = Answer("ui");
    EXPECT_THAT(ui, HasSubstr(R"({"path":"Yard/Canvas/Bell","rect":[10,20,100,50],"text":"Ring",)"
                              R"("tappable":true,"overflow":false})"));
    EXPECT_THAT(ui, HasSubstr(R"(Coin","rect":[200,0,100,100],"text":"","tappable":false)"));
    EXPECT_THAT(ui, testing::Not(HasSubstr("Keg")));
}

TEST_F(DriverTest, ScrollsToCulledAndRecycledRowsWithoutClicking) {
    // The order goes to the last row and then back up, so scrolling is tried in both directions.
    // With 40 crates the names end at Crate39, which is why Crate40 must throw.
    for (const char* row : {"Jar29", "Jar3", "Crate39", "Crate12"}) {
        ScrollTo(row);
        Tap(row);
    }
    EXPECT_THAT(clicks, ElementsAre("Jar29", "Jar3", "Crate39", "Crate12"));
    EXPECT_THROW(ScrollTo("Crate40"), DriverError);
}

TEST_F(DriverTest, TheClockMovesOnlyWhenToldAndGoesOnAfterARestart) {
    Answer("wait 2");
    Answer("away 3600");
    EXPECT_EQ(Now().ToIso(), DateTime::ParseIso("2026-03-01T13:00:02Z")->ToIso());
    Restart(60);
    EXPECT_EQ(Now().ToIso(), DateTime::ParseIso("2026-03-01T13:01:02Z")->ToIso());
}

TEST_F(DriverTest, TheCommandUnderWayTellsThatTheGameQuit) {
    // The quit is due after one second. The first wait ends at 0.5 and knows nothing of it; the
    // second runs into it and must report it.
    Find("Bell").Get<Button>()->Invoke(1, [] { Engine::Current().Quit(); });
    EXPECT_EQ(Answer("wait 0.5"), R"({"ok":true})");
    EXPECT_EQ(Answer("wait 1000000"), R"({"ok":true,"quit":true})");
}

TEST_F(DriverTest, AnImportIsMergedIntoTheSaveOfTheHome) {
    Start({.save = R"({"shelf": {"a": 1, "b": 2}})"});
    // The second import replaces b and leaves a alone, so the objects are merged key by key. A
    // save that is valid JSON but no object, such as [1], is refused.
    Start({.save = R"({"shelf": {"b": 3}})"});
    SaveStore& store = game().platform().saveStore;
    store.Load();
    EXPECT_EQ(store.Cache().Get<SaveValue>("shelf").ToJson(), R"({"a":1,"b":3})");
    EXPECT_THAT([&] { Start({.save = "[1]"}); }, ThrowsMessage<DriverError>(HasSubstr("cannot import")));
}

TEST(Options, AreReadOrRefusedByName) {
    const auto parse = [](std::vector<const char*> words) {
        // The parser gets its words as main would, with the program's name in front.
        words.insert(words.begin(), "tavern");
        return *ParseOptions(static_cast<int>(words.size()), words.data(), "");
    };
    const Options options =
        parse({"--size", "450x800", "--set", "a=[1, 2]", "--set", "b=\"x\"", "--home=/h"});
    EXPECT_EQ(options.size->height, 800);
    EXPECT_EQ(options.home, "/h");
    EXPECT_THAT(options.settings, ElementsAre("a=[1, 2]", "b=\"x\""));

    const std::vector<const char*> bad[] = {
        {"--size", "0x0"}, {"--size", "640x480x2"}, {"--size"}, {"--set", "novalue"}, {"--colour"}};
    for (const auto& words : bad) {
        EXPECT_THAT([&] { parse(words); }, ThrowsMessage<std::runtime_error>(HasSubstr(words[0])));
    }
}

}  // namespace
}  // namespace tavern
