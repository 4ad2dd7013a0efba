/*
 * Checks where things stand on the screen: side buttons must stack without overlaps or free slots,
 * and a toast or an unfolded menu must not cover the figures near it. Each test brings a game to
 * some state, gives it time, then compares rectangles read from the running UI. ScreenLayout holds
 * the helpers that gather and compare them, and EveryShape runs the two overlap tests in several
 * window sizes.
 */
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "game/game_fixture.h"
#include "tables/economy_tables.h"
#include "tables/language.h"

namespace tavern {
namespace {

// Width over height falls from 0.75 through about 0.56 to about 0.43, so a layout that fits only
// one ratio fails in another.
constexpr WindowSize kShapes[] = {{768, 1024}, {640, 1136}, {540, 1260}};

// Gives the end of the test's name, such as 768x1024. GoogleTest wants only letters, digits and
// underscores there.
std::string ShapeName(const testing::TestParamInfo<WindowSize>& shape) {
    return fmt::format("{}x{}", shape.param.width, shape.param.height);
}

struct Piece {
    std::string path;
    Rect rect;
};

class ScreenLayout : public GameTest {
protected:
    // The nodes, and whatever is shown under them that the player reads or taps.
    std::vector<Piece> PiecesOf(std::initializer_list<std::string_view> paths) const {
        std::vector<Piece> pieces;
        const std::vector<UiNode> ui = Ui();
        for (const std::string_view path : paths) {
            pieces.push_back({std::string(path), Find(path).ScreenRect()});
            // The slashes on both sides match whole names: "/Fever/" finds what lies below Fever,
            // but nothing below a node whose name merely contains that word.
            const std::string inside = fmt::format("/{}/", path);
            for (const UiNode& node : ui) {
                if (node.path.find(inside) != std::string::npos) pieces.push_back({node.path, node.rect});
            }
        }
        return pieces;
    }

    // Compares across the two lists only, so pieces of the same list may overlap. The failures are
    // not fatal, and one call reports each pair that collides.
    static void ExpectApart(const std::vector<Piece>& some, const std::vector<Piece>& others) {
        for (const Piece& one : some) {
            for (const Piece& other : others) {
                EXPECT_FALSE(one.rect.Overlaps(other.rect)) << one.path << " covers " << other.path;
            }
        }
    }

    // The shown buttons of a side column stand one under the other from its first slot, with no room
    // for a button between them.
    void ExpectPacked(std::string_view column) const {
        const std::string inside = fmt::format("SideButtons/{}/", column);
        std::vector<Rect> shown;
        for (const UiNode& node : Ui()) {
            const size_t at = node.path.find(inside);
            // No further slash after the column's prefix means a direct child: SideButtons/Left/A
            // counts, while SideButtons/Left/A/Icon is only a part of it.
            if (at != std::string::npos && node.path.find('/', at + inside.size()) == std::string::npos) {
                shown.push_back(node.rect);
            }
        }
        std::ranges::sort(shown, {}, &Rect::y);
        float top = Find(fmt::format("SideButtons/{}", column)).ScreenRect().y;
        // With top at 180 and a button 80 high, its y may be anything from 180 to just under 260:
        // less overlaps the one above, more leaves a free slot. A column without buttons passes,
        // so the tests also assert that certain buttons are up.
        for (const Rect& button : shown) {
            EXPECT_GE(button.y, top) << column << " has two buttons on each other at " << button.y;
            EXPECT_LT(button.y - top, button.h) << column << " has a gap above the button at " << button.y;
            top = button.Bottom();
        }
    }
};

TEST_F(ScreenLayout, TheSideButtonsOfANewOfflineGameCloseUpOnBothSides) {
    Start({.settings = {"network.reachable=false"}});
    WaitForTavern();
    Wait(1);
    ASSERT_TRUE(Shown("OfflineBtn"));
    ExpectPacked("Left");
    ExpectPacked("Right");
}

TEST_F(ScreenLayout, SideButtonsCloseUpOverTheOnesThatAreStillLocked) {
    // Neither the growth pass on the left nor the achievements on the right.
    StartMidGame({.without = {"U_A0005", "U_A0003"}});
    Wait(1);
    ASSERT_TRUE(Tappable("ProfileBtn") && Tappable("AlbumBtn"));
    ExpectPacked("Left");
    ExpectPacked("Right");
}

TEST_F(ScreenLayout, AButtonThatOpensDuringPlayTakesItsPlaceInTheColumn) {
    // The save starts at this row's T_Value with exactly its Cost in hand, so the test follows the
    // table when either changes.
    const UpgradeData& shop = *UpgradeData::GetEntity("U_A0005");
    // Without guests, so that nothing but the purchase spends or earns.
    StartMidGame({.save = fmt::format(R"({{"stageNum": {}}})", shop.T_Value),
                  .hotteok = shop.Cost,
                  .without = {shop.name, "U_A0025", "U_A0008"}},
                 {.settings = {"network.reachable=false"}});
    WaitFor("Tabs/Tool");
    Tap("Tabs/Tool");
    ScrollTo(shop.name + "/Buy");
    Tap(shop.name + "/Buy");
    Wait(2);
    ASSERT_TRUE(Tappable("GrowBtn") && Tappable("OfflineBtn"));
    ExpectPacked("Left");
}

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from
// testing::Test and a second such base would be ambiguous.
class EveryShape : public ScreenLayout, public testing::WithParamInterface<WindowSize> {};

TEST_P(EveryShape, TheDrawResultShowsTheJadeBesideTheBonusToast) {
    StartMidGame({.save = R"({"nowCash": 100000})", .without = {"U_A0008"}}, {.size = GetParam()});
    WaitFor("Header/Cards");
    Tap("Header/Cards");
    WaitFor("GatchaMain/Window/Body/Draw");
    Tap("GatchaMain/Window/Body/Draw");
    WaitFor("Build/Draws/Normal");
    Tap("Build/Draws/Normal");
    WaitUntil([this] { return Shown("IncreaseNum/Panel"); });
    // From the end of its pop to the start of its fold, while it counts.
    Wait(0.35);
    for (int frame = 0; frame < 0.8 * kFramesPerSecond; ++frame, Step()) {
        ASSERT_TRUE(Shown("IncreaseNum/Panel"));
        ExpectApart(PiecesOf({"IncreaseNum/Panel/Back", "IncreaseNum/Panel/Texts"}),
                    PiecesOf({"GatchaResult/Jade"}));
        // ExpectApart does not end the test, so without this one overlap would be reported again
        // for each later frame.
        if (HasFailure()) return;
    }
    // The draw takes 200 of the 100,000 in the save.
    EXPECT_EQ(TextOf("GatchaResult/Jade"), "99,800");
}

TEST_P(EveryShape, TheUnfoldedMenuCoversNoCounterInAnyLanguage) {
    const char* counters[] = {"Stage/Day",   "Stage/Served",   "GuestsLeft",    "Fever",
                              "Fever/Icon",  "TopBar/Hotteok", "Balances/Jade", "Balances/Lotus",
                              "GoldBooster", "AtkBooster"};
    for (const std::string_view language : kLanguageCodes) {
        SCOPED_TRACE(language);
        StartMidGame({.save = R"({"stageNum": 20})"},
                     {.language = std::string(language), .size = GetParam()});
        WaitFor("SideButtons/Menu");
        Tap("SideButtons/Menu");
        Wait(0.5);
        ASSERT_TRUE(Tappable("MenuItems/Settings") && Tappable("MenuItems/PowerSaving"));
        const std::vector<Piece> items = PiecesOf({"MenuItems/Settings", "MenuItems/PowerSaving"});
        for (const char* counter : counters) {
            // A hidden counter would prove nothing, so each must be on screen before its place is
            // compared.
            ASSERT_TRUE(Shown(counter)) << counter;
            ExpectApart(items, PiecesOf({counter}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenLayout, EveryShape, testing::ValuesIn(kShapes), ShapeName);

}  // namespace
}  // namespace tavern
