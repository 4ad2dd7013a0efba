/*
 * Drives the user interface as a player would: tests send pointer, wheel and key events to Input,
 * step the engine and look at clicks, hits, scroll offsets and layout. The Controls fixture holds
 * one engine with a canvas, and its buttons write their names into `clicks`. Changes to nodes take
 * effect in a step, so the helpers step before they look or after they act. Expected positions
 * follow from the boxes given in each test, in pixels with y growing downwards.
 */
#include "engine/ui/input.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/stack.h"

namespace tavern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One canvas whose units are the screen's pixels.
class Controls : public testing::Test {
protected:
    Node& AddCanvas(int order) {
        Node& node = engine.scene().AddChild("Canvas");
        node.Add<Canvas>().order = order;
        return node;
    }

    Button& AddButton(Node& parent, const std::string& name, Rect box) {
        auto& button = parent.AddChild(name).Box(box.x, box.y, box.w, box.h).Add<Button>();
        // The name is captured by value because the parameter is gone by the time of a click.
        button.onClick.Subscribe(button, [this, name] { clicks.push_back(name); });
        return button;
    }

    // Twenty buttons, each 100 high, behind a window that is 400 high.
    ScrollView& AddList() {
        auto& list = root.AddChild("List").Box(0, 0, 300, 400).Add<ScrollView>();
        list.content().Add<Stack>(StackLayout{.fit = true});
        // The buttons all start at y = 0; the stack puts them below one another in the step that
        // follows.
        for (int i = 0; i < 20; ++i) AddButton(list.content(), std::to_string(i), {0, 0, 300, 100});
        Step();
        return list;
    }

    void Step(int frames = 1) {
        while (frames-- > 0) engine.Step(1.0 / 60);
    }

    void Tap(Vec2 pixel, int64_t pointer = 0) {
        // Both events arrive before the same step, so a tap must work without a frame in between.
        input.PointerDown(pointer, pixel);
        input.PointerUp(pointer, pixel);
        Step();
    }

    // Leaves the finger down.
    void Pull(Vec2 from, Vec2 to) {
        input.PointerDown(0, from);
        // One move a frame gives the finger a steady speed: a pull of 200 pixels moves 20 in each
        // of ten frames.
        for (int i = 1; i <= 10; ++i) {
            input.PointerMove(0, Lerp(from, to, i / 10.0f));
            Step();
        }
    }

    std::string Hit(Vec2 pixel) {
        // Lets earlier changes to nodes reach the screen before the hit test.
        Step();
        const Node* hit = HitTest(pixel);
        return hit ? hit->name : "";
    }

    // The order of these members matters, because `input` and `root` are built from the engine.
    Engine engine;
    Input input{engine};
    Node& root = AddCanvas(0);
    std::vector<std::string> clicks;
};

TEST_F(Controls, WhatIsDrawnLastIsHitFirst) {
    const Rect box{0, 0, 100, 100};
    Node& popups = AddCanvas(5);
    AddButton(popups, "popup", box);
    Node& raised = AddButton(root, "raised", box).node();
    // The sort order lifts it above siblings that were added later.
    raised.sortOrder = 1;
    AddButton(root, "early", box).touchMargin = 20;
    Node& frame = root.AddChild("frame").Box(0, 0, 60, 60);
    // Cuts "late" down to 60 by 60, for hits as well as for drawing, so (80, 80) falls through to
    // "early".
    frame.clips = true;
    AddButton(frame, "late", box);

    EXPECT_EQ(Hit({50, 50}), "popup");
    popups.canvas()->SetEnabled(false);
    EXPECT_EQ(Hit({50, 50}), "raised");
    raised.visible = false;
    EXPECT_EQ(Hit({50, 50}), "late");
    EXPECT_EQ(Hit({80, 80}), "early");
    // The touch margin widens the button from 100 to 120, which takes in 115 but not 125.
    EXPECT_EQ(Hit({115, 50}), "early");
    EXPECT_EQ(Hit({125, 50}), "");
    // A frame shrunk to nothing takes its children out of the hit test.
    frame.scale = {0, 0};
    EXPECT_EQ(Hit({30, 30}), "early");
}

TEST_F(Controls, APressIsAClickOnlyIfItEndsOnTheSameUncoveredButton) {
    Button& button = AddButton(root, "button", {0, 0, 100, 100});
    Node& cover = root.AddChild("cover").Fill().Hidden();
    cover.Add<Blocker>();
    // Counts presses minus releases. It must return to 0 in every case, also when the press is
    // cancelled, or a button would stay pressed.
    int pressed = 0;
    button.onDown.Subscribe(button, [&] { ++pressed; });
    button.onUp.Subscribe(button, [&] { --pressed; });

    const struct {
        const char* what;
        std::function<void()> meanwhile;
        Vec2 release;
        size_t clicks;
    } cases[] = {
        {"slid within", [] {}, {90, 90}, 1},
        {"shrank from under the finger",
         [&] {
             // At half size the button spans 25 to 75, so the release at (2, 2) is outside it. The
             // click still counts, because the finger did not move.
             button.node().scale = {0.5, 0.5};
         },
         {2, 2},
         1},
        {"slid off", [] {}, {200, 2}, 0},
        {"covered", [&] { cover.SetActive(true); }, {2, 2}, 0},
        {"greyed out", [&] { button.interactable = false; }, {2, 2}, 0},
        {"cancelled", [&] { input.CancelPointers(); }, {2, 2}, 0},
        {"input switched off", [&] { input.SetEnabled(false); }, {2, 2}, 0},
    };
    // Each round undoes what an earlier one did to the cover and the button. Input is not switched
    // on again, so that case has to come last.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        clicks.clear();
        cover.SetActive(false);
        button.node().scale = {1, 1};
        button.interactable = true;
        input.PointerDown(0, {2, 2});
        Step();
        EXPECT_EQ(pressed, 1);
        test.meanwhile();
        input.PointerUp(0, test.release);
        Step();
        EXPECT_EQ(pressed, 0);
        EXPECT_EQ(clicks.size(), test.clicks);
    }
}

TEST_F(Controls, AButtonMayBeDestroyedUnderTheFinger) {
    Button& button = AddButton(root, "button", {0, 0, 100, 100});
    // Up is raised before the click, so the button is gone when its click would be due.
    button.onUp.Subscribe(button, [&] { button.node().Destroy(); });
    input.PointerDown(1, {20, 20});
    // Pointer 0 destroys the button while pointer 1 still holds it. Lifting pointer 1 afterwards
    // must find no dead button and must leave no finger counted.
    Tap({50, 50});
    input.PointerUp(1, {30, 90});
    Step();
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(Controls, AClickSeesEveryFingerButNotTheMouse) {
    Button& button = AddButton(root, "button", {0, 0, 100, 100});
    std::vector<int> fingers;
    // The finger being lifted still counts during its own click: one for a plain tap, two while
    // finger 7 rests elsewhere, and none for the mouse.
    button.onClick.Subscribe(button, [&] { fingers.push_back(input.TouchCount()); });
    Tap({50, 50}, Input::kMouse);
    Tap({50, 50});
    input.PointerDown(7, {300, 300});
    Tap({50, 50});
    EXPECT_THAT(fingers, ElementsAre(0, 1, 2));
}

TEST_F(Controls, HoldingRepeatsAndReplacesTheClick) {
    Button& button = AddButton(root, "button", {0, 0, 100, 100});
    int holds = 0;
    button.onHold.Subscribe(button, [&] { ++holds; });
    input.PointerDown(0, {50, 50});
    // 64 frames are about 1.07 seconds, long enough for six repeats. Once a hold has been raised,
    // lifting the finger gives no click.
    Step(64);
    input.PointerUp(0, {50, 50});
    Step();
    EXPECT_EQ(holds, 6);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Controls, AReleasedKeyLastsOneFrameAndEndsTheIdleTime) {
    // 120 frames at 60 a second make the two seconds of idle time.
    Step(120);
    EXPECT_NEAR(input.SecondsSinceInput(), 2, 0.01);
    input.KeyUp(Key::back);
    Step();
    // The release is visible during the one step after the event; the next step clears it.
    EXPECT_TRUE(input.WasReleased(Key::back));
    EXPECT_LT(input.SecondsSinceInput(), 0.1);
    Step();
    EXPECT_FALSE(input.WasReleased(Key::back));
}

TEST_F(Controls, ASliderFollowsTheFingerBeyondItsEnds) {
    auto& slider = root.AddChild("slider").Box(100, 0, 200, 40).Add<Slider>();
    slider.fill = &slider.node().AddChild("fill").Fill();
    Tap({150, 20});
    // The finger is 50 pixels into a slider of 200, so the value is 50 / 200 = 0.25 and the fill
    // is 50 wide.
    EXPECT_FLOAT_EQ(slider.value(), 0.25);
    EXPECT_FLOAT_EQ(slider.fill->Size().x, 50);
    // The finger ends to the right of the slider and below it. The slider keeps following and
    // stops at 1.
    Pull({150, 20}, {500, 200});
    EXPECT_EQ(slider.value(), 1);
}

TEST_F(Controls, AFlungListCoastsWithoutClickingAndStopsUnderAFinger) {
    ScrollView& list = AddList();
    Pull({150, 350}, {150, 150});
    // While the finger is down the list moves with it pixel for pixel. The press began on a button
    // but has become a drag, so letting go clicks nothing.
    EXPECT_NEAR(list.Offset(), 200, 0.01);
    input.PointerUp(0, {150, 150});
    Step(10);
    EXPECT_THAT(clicks, IsEmpty());
    const float caught = list.Offset();
    // The finger left at 20 pixels a frame, and the list has to coast more than 80 further in ten
    // frames.
    EXPECT_GT(caught, 280);

    input.PointerDown(0, {150, 150});
    Step(10);
    // Exact equality, since a list caught by a finger must not drift at all.
    EXPECT_EQ(list.Offset(), caught);
}

TEST_F(Controls, AListStretchesAtItsEndAndSpringsBack) {
    ScrollView& list = AddList();
    Pull({150, 50}, {150, 350});
    // A negative offset lies before the start. The pull of 300 stretches the list by less than
    // half of that, as it resists beyond its end.
    EXPECT_THAT(list.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
    input.PointerUp(0, {150, 350});
    Step(60);
    EXPECT_EQ(list.Offset(), 0);
    EXPECT_FALSE(list.IsMoving());
}

TEST_F(Controls, TheWheelAndScrollToGlideWithinTheEnds) {
    ScrollView& list = AddList();
    input.Wheel({150, 50}, -100);
    Step(60);
    // The content is 20 * 100 = 2000 high and the window 400, so the farthest offset is 1600,
    // however far the wheel was turned.
    EXPECT_EQ(list.Offset(), 1600);
    EXPECT_EQ(list.NormalizedPosition(), 1);

    // Row 10 spans 1000 to 1100. The tap in the middle of the window finds it because the list
    // glides until the row is centred, at offset 850.
    list.ScrollTo(*list.content().Find("10"));
    Step(60);
    Tap({150, 200});
    EXPECT_THAT(clicks, ElementsAre("10"));
}

TEST_F(Controls, CulledRowsAreActiveOnlyInView) {
    ScrollView& list = AddList();
    // The slot stays active and keeps its place in the stack; only its body is switched, so the
    // length of the list does not change.
    for (const auto& slot : list.content().children()) list.Cull(*slot, slot->AddChild("Body"));
    const auto awake = [&] {
        Step();
        std::vector<std::string> names;
        for (const auto& slot : list.content().children()) {
            if (slot->Find("Body")->activeInHierarchy()) names.push_back(slot->name);
        }
        return names;
    };
    EXPECT_THAT(awake(), ElementsAre("0", "1", "2", "3"));
    // The window now shows 250 to 650, which touches rows 2 to 6.
    list.content().position.y = -250;
    EXPECT_THAT(awake(), ElementsAre("2", "3", "4", "5", "6"));
    list.content().Find("3")->Destroy();
    // The rows below the destroyed one move up by 100, which brings row 7 into view.
    EXPECT_THAT(awake(), ElementsAre("2", "4", "5", "6", "7"));
}

TEST_F(Controls, ARecyclingListBuildsOnlyWhatIsInView) {
    int built = 0;
    // A cell width of 0 shares out the room: (300 - 2 * 15) / 3 = 90. Cells thus repeat every 105
    // across and every 100 down, and (250, 150) lies in column 2 of row 1, which is index 1 * 3 +
    // 2 = 5.
    auto& list =
        root.AddChild("List")
            .Box(0, 0, 300, 400)
            .Add<RecyclingList>(CellLayout{.size = {0, 90}, .columns = 3, .gap = {15, 10}}, [&](Node& cell) {
                ++built;
                cell.Add<Button>();
                return [&cell](int index) { cell.name = std::to_string(index); };
            });
    list.SetCount(3000);
    EXPECT_EQ(Hit({250, 150}), "5");
    // Index 1500 begins row 500. Half a row further on, five rows are partly in view, so 15 cells
    // serve all 3000 entries and are given new indexes.
    list.SetOffset(list.OffsetOf(1500) + 50);
    EXPECT_EQ(Hit({150, 10}), "1501");
    EXPECT_EQ(built, 15);

    // The shorter list no longer reaches the old offset, so it returns to its start. Index 3 is
    // then alone in the second row, and a hit beside it finds the list itself.
    list.SetCount(4);
    EXPECT_EQ(Hit({40, 150}), "3");
    EXPECT_EQ(list.CellOf(4), nullptr);
    EXPECT_EQ(Hit({150, 150}), "List");
}

TEST_F(Controls, AStackLinesUpItsShownChildren) {
    // Corners are top left. In the first case the heights and gaps add up to 20 + 10 + 50 + 10 +
    // 20 = 110, so the column starts at (200 - 110) / 2 = 45. In the grid the columns are 40 and
    // 60 wide with a gap of 4, so it starts at (200 - 104) / 2 = 48, and its second line at 50 + 6
    // = 56.
    const struct {
        StackLayout layout;
        std::vector<Vec2> corners;
    } cases[] = {
        {{.gap = 10}, {{80, 45}, {70, 75}, {80, 135}}},
        {{.padding = {5, 7, 0, 0}, .align = anchor::topLeft}, {{5, 7}, {5, 27}, {5, 77}}},
        {{.flow = Flow::horizontal, .align = anchor::bottomRight, .reversed = true},
         {{160, 180}, {100, 150}, {60, 180}}},
        {{.flow = Flow::grid, .columns = 2, .gap = 4, .lineGap = 6, .align = anchor::top},
         {{48, 0}, {92, 0}, {48, 56}}},
    };
    Node& box = root.AddChild("box").Box(0, 0, 200, 200);
    auto& stack = box.Add<Stack>();
    // Would push the others far away if hidden children took up room.
    box.AddChild("hidden").Sized({500, 500}).Hidden();
    // The second child has a position of its own and the third another pivot; the stack must
    // override the one and allow for the other.
    const Node* shown[] = {&box.AddChild("a").Sized({40, 20}), &box.AddChild("b").Box(3, 3, 60, 50),
                           &box.AddChild("c").Sized({40, 20}).Pivot(anchor::topLeft)};
    for (const auto& test : cases) {
        stack.SetLayout(test.layout);
        Step();
        for (size_t i = 0; i < test.corners.size(); ++i) {
            EXPECT_LT((shown[i]->ScreenRect().Min() - test.corners[i]).Length(), 0.01)
                << "case " << &test - cases << ", child " << i;
        }
    }
}

TEST_F(Controls, NestedStacksFitTheirChildrenWithinOneFrame) {
    Node& outer = root.AddChild("outer");
    outer.Add<Stack>(StackLayout{.padding = {0, 5, 0, 5}, .fit = true});
    Node& inner = outer.AddChild("inner");
    inner.Add<Stack>(StackLayout{.gap = 10, .fit = true});
    Node& row = inner.AddChild("row").Sized({50, 30});
    inner.AddChild("row").Sized({50, 30});
    Step();
    // 5 + 30 + 10 + 30 + 5 = 80. A change to a row has to pass through the inner stack to the
    // outer one in a single step.
    EXPECT_EQ(outer.Size().y, 80);
    row.size.y = 50;
    Step();
    EXPECT_EQ(outer.Size().y, 100);
    row.SetActive(false);
    Step();
    // The gap goes with the hidden row: 5 + 30 + 5.
    EXPECT_EQ(outer.Size().y, 40);
}

}  // namespace
}  // namespace tavern
