/*
 * Plays one finger and the back key into the game's input, stepping frames so that the game can
 * respond to each event. Taps and holds share Press, while drags and list scrolling share Swipe.
 * ScrollTo builds on them: it first pages through recycling lists if the node cannot be found in
 * any list, then drags the node's list towards it, measuring again after each drag, until a tap
 * would reach it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/game.h"
#include "driver/driver.h"
#include "driver/lookup.h"
#include "engine/ui/recycling_list.h"

namespace tavern {
namespace {

constexpr int64_t kFinger = 0;
constexpr int kSwipeFrames = 12;
// Long enough for a list to forget the finger's speed.
constexpr int kRestFrames = 20;
// Shares of a list's length: the longest drag, and the least that is worth making.
constexpr float kLongestDrag = 0.8f;
constexpr float kShortestDrag = 0.1f;
constexpr double kSettlingSeconds = 5;
constexpr int kMostDrags = 500;

Vec2 Direction(const ScrollView& list) {
    return list.axis() == Axis::vertical ? Vec2{0, 1} : Vec2{1, 0};
}

float Along(const ScrollView& list, Vec2 v) {
    return list.axis() == Axis::vertical ? v.y : v.x;
}

// Starts at the parent, so that a node which is itself a list is not taken for the list around it.
ScrollView* ListAround(const Node& node) {
    return node.parent() ? node.parent()->GetInParents<ScrollView>() : nullptr;
}

// The node of that name in a shown list. A hidden one counts, since lists hide what is out of view.
Node* ListedNode(std::string_view path) {
    std::vector<Node*> named = NodesNamed(path);
    std::erase_if(named,
                  [](const Node* node) { return !ListAround(*node) || !IsShown(ListAround(*node)->node()); });
    // Shown matches move to the front and keep their tree order, so a hidden one is returned only
    // when none is shown.
    std::ranges::stable_partition(named, [](const Node* node) { return IsShown(*node); });
    return named.empty() ? nullptr : named.front();
}

}  // namespace

void Driver::Tap(std::string_view path) {
    Tap(TapPoint(path));
}

void Driver::Tap(Vec2 point) {
    Press(point, 1.0 / kFramesPerSecond);
}

void Driver::Hold(std::string_view path, double seconds) {
    Press(TapPoint(path), seconds);
}

// A tap is one frame with the finger down and one for the release. With 0 seconds, press and
// release would share a single frame.
void Driver::Press(Vec2 point, double seconds) {
    game().input().PointerDown(kFinger, point);
    Wait(seconds);
    game().input().PointerUp(kFinger, point);
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Swipe(from, to, 0);
}

void Driver::Swipe(Vec2 from, Vec2 to, int restFrames) {
    Input& input = game().input();
    input.PointerDown(kFinger, from);
    for (int frame = 1; frame <= kSwipeFrames + restFrames; ++frame) {
        // Frame 3 of 12 is a quarter of the way. Beyond frame 12 the clamp holds the finger still
        // at the end point.
        input.PointerMove(kFinger, Lerp(from, to, Clamp01(static_cast<float>(frame) / kSwipeFrames)));
        if (frame == kSwipeFrames + restFrames) input.PointerUp(kFinger, to);
        Step();
    }
}

void Driver::Back() {
    game().input().KeyDown(Key::back);
    Step();
    game().input().KeyUp(Key::back);
    Step();
}

void Driver::Type(std::string_view text) {
    game().input().Type(std::string(text));
    Step();
}

void Driver::ScrollTo(std::string_view path) {
    if (Tappable(path)) return;
    if (!ListedNode(path)) Unearth(path);
    for (int drags = 0; drags < kMostDrags && !Tappable(path); ++drags) {
        const Node* node = ListedNode(path);
        if (!node) break;
        const ScrollView& list = *ListAround(*node);
        const Rect view = list.node().ScreenRect();
        const float distance = Along(list, node->ScreenRect().Center() - view.Center());
        // In a view 600 long, a node less than 60 from the centre that still cannot be tapped is
        // not helped by more dragging. A list that no longer moves ends the loop too.
        if (std::abs(distance) < kShortestDrag * Along(list, view.Size()) || !DragList(list, distance)) break;
    }
    // Called for its exception, which says why the node still cannot be reached.
    TapPoint(path);
}

void Driver::Unearth(std::string_view path) {
    const auto recycles = [](const Node& node) {
        return node.Get<RecyclingList>() && IsShown(node) && IsReached(node);
    };
    std::vector<Handle<ScrollView>> lists;
    // Handles, because a drag may change the scene and take a list with it.
    for (const Node* node : NodesWhere(recycles)) lists.emplace_back(node->Get<ScrollView>());

    for (const auto& list : lists) {
        // First towards the far end, then back to the start. DragList cuts the infinite distance
        // to its longest drag and answers false at the end of the list, which stops the inner
        // loop.
        for (const float way : {INFINITY, -INFINITY}) {
            while (list && !ListedNode(path) && DragList(*list, way)) {
            }
        }
    }
}

bool Driver::DragList(const ScrollView& list, float pixels) {
    const Rect view = list.node().ScreenRect();
    const float longest = kLongestDrag * Along(list, view.Size());
    // The finger travels against the wanted direction. With a view 500 long, 900 is cut to 400, so
    // it goes from 200 past the centre to 200 before it.
    const Vec2 half = Direction(list) * std::clamp(pixels, -longest, longest) / 2;
    const float before = list.Offset();

    // The scene may change under the finger.
    const Handle<const ScrollView> dragged(list);
    Swipe(view.Center() + half, view.Center() - half, kRestFrames);
    WaitUntil([&] { return !dragged || !dragged->IsMoving(); }, kSettlingSeconds);
    // A change of less than 1 counts as standing still, and so does a list that has gone;
    // otherwise the callers' loops could go on without progress.
    return dragged && std::abs(dragged->Offset() - before) >= 1;
}

}  // namespace tavern
