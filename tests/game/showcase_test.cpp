/*
 * Runs the showcase scene inside a real game and checks that its picture can be repeated and that
 * raw input reaches its widgets. Play starts a game with a seed, loads the scene and performs a
 * fixed list of taps, typing and dragging; the tests then compare its pixels or go on from the
 * page it leaves. Any step added to Play changes the picture for every seed alike.
 */
#include "showcase/showcase.h"

#include "app/game.h"
#include "engine/render/frame.h"
#include "engine/ui/input.h"
#include "game/game_fixture.h"

namespace tavern {
namespace {

class Showcase : public GameTest {
protected:
    // Each call starts a new game, so one test can play several times and compare the results. No
    // text may overflow, whichever seed is used.
    std::vector<uint8_t> Play(uint64_t seed) {
        Start({.seed = seed});
        Step();
        // The scene has to be registered under its name before LoadScene can ask for it.
        game().engine().RegisterScene("Showcase", BuildShowcase);
        game().engine().LoadScene("Showcase");
        Wait(1);
        Tap("Slider");
        Tap("Field");
        Type("벨카");
        Drag({300, 1000}, {300, 700});
        Tap("Open");
        Wait(0.5);
        Tap("Popup/Window/Close");
        Wait(0.7);

        EXPECT_EQ(TextOf("Gauge"), "50%");
        EXPECT_EQ(TextOf("Field"), "벨카");
        EXPECT_NE(TextOf("Hits"), "0");
        for (const UiNode& node : Ui()) EXPECT_FALSE(node.overflow) << node.path;
        return CaptureScreen().rgba;
    }

    // The lowest centre of a list's control that a tap reaches, and the first row's text, in window pixels.
    std::pair<float, std::string> ListView() const {
        float lowest = 0;
        std::string first;
        for (const UiNode& node : Ui()) {
            if (node.text.starts_with("Row ") && first.empty()) first = node.text;
            if (node.tappable && node.path.find("/List/") != std::string::npos)
                lowest = std::max(lowest, node.rect.y + node.rect.h / 2);
        }
        return {lowest, first};
    }
};

TEST_F(Showcase, TheSameSeedAndInputGiveTheSamePicture) {
    const auto first = Play(7);
    // Left behind, to be looked at after a change to the engine.
    Shot(std::filesystem::path(testing::TempDir()) / "showcase.png");
    // Compared inside EXPECT_TRUE because EXPECT_EQ would try to print two whole pictures on
    // failure.
    EXPECT_TRUE(Play(7) == first);
    EXPECT_FALSE(Play(8) == first);
}

TEST_F(Showcase, FingersTheWheelAndTheSafeAreaReachThePage) {
    Play(7);
    Input& input = Input::Current();
    input.PointerDown(1, {200, 900});
    input.PointerDown(2, {400, 900});
    Step();
    EXPECT_EQ(TextOf("Fingers"), "Fingers: 2");
    input.PointerUp(1, {200, 900});
    input.PointerUp(2, {400, 900});
    Wait(0.1);
    EXPECT_EQ(TextOf("Fingers"), "Fingers: 0");

    // Both values are taken before the wheel turns and the screen changes, as the baseline for the
    // checks below.
    const auto [lowest, first] = ListView();
    input.Wheel({320, 900}, -20);
    Wait(1);
    EXPECT_NE(ListView().second, first);

    Screen notched = game().engine().screen();
    notched.unsafe.bottom = 120;
    game().engine().SetScreen(notched);
    Wait(0.1);
    // Makes sure the old layout did reach into the new unsafe strip; otherwise the next check
    // would pass without the page moving anything. In a window 1000 high the strip would begin at
    // 1000 - 120 = 880.
    EXPECT_GT(lowest, notched.size.y - notched.unsafe.bottom);
    EXPECT_LE(ListView().first, notched.size.y - notched.unsafe.bottom);
}

}  // namespace
}  // namespace tavern
