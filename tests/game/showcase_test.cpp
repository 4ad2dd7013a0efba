#include "showcase/showcase.h"

#include "app/game.h"
#include "engine/render/frame.h"
#include "game/game_fixture.h"

namespace tavern {
namespace {

class Showcase : public GameTest {
protected:
    std::vector<uint8_t> Play(uint64_t seed) {
        Start({.seed = seed});
        Step();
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
};

TEST_F(Showcase, TheSameSeedAndInputGiveTheSamePicture) {
    const auto first = Play(7);
    // Left behind, to be looked at after a change to the engine.
    Shot(std::filesystem::path(testing::TempDir()) / "showcase.png");
    EXPECT_TRUE(Play(7) == first);
    EXPECT_FALSE(Play(8) == first);
}

}  // namespace
}  // namespace tavern
