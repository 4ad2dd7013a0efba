/*
 * Builds a paper scroll that covers a layer and slides it in from the right or out to the left.
 * Both directions build a fresh scroll: SlideScrollIn leaves it in place and returns the tween,
 * while SlideScrollOut destroys it once it is gone.
 */
#include "flow/transition_scroll.h"

#include "engine/node.h"
#include "widgets/basics.h"

namespace tavern {
namespace {

constexpr float kOffScreen = 1100;
constexpr double kSlideSeconds = 0.45;
constexpr float kRollerWidth = 54;
constexpr float kBorderHeight = 110;

void AddRoller(Node& scroll, float side) {
    Node& roller = scroll.AddChild("Roller").Fill({.top = -8, .bottom = -8});
    roller.anchorMin.x = roller.anchorMax.x = side;
    roller.size.x = kRollerWidth;
    // Shifts the roller outwards by half its width: -27 for side 0 and 27 for side 1.
    roller.position.x = (side - 0.5f) * kRollerWidth;
    widgets::Card(roller, theme::kWood, 0);
    widgets::Panel(roller.AddChild("Shine").Fill({12, 0, 32, 0}), theme::kWhite.WithAlpha(0.22f), 0);
}

void AddBorder(Node& border) {
    widgets::Panel(border, theme::kPage, 0);
    widgets::Panel(border.AddChild("Thread").Top(14, 5), theme::kLantern, 0);
    widgets::Panel(border.AddChild("Thread").Bottom(14, 5), theme::kLantern, 0);
    constexpr int kBlossoms = 7;
    for (int i = 0; i < kBlossoms; ++i) {
        // Each blossom sits in the middle of one of seven equal shares, from 1/14 to 13/14 of the
        // width.
        widgets::Picture(border.AddChild("Lotus").Pin({(i + 0.5f) / kBlossoms, 0.5}, {}, {48, 48}), "ui/lotus");
    }
}

Node& BuildScroll(Node& layer) {
    Node& scroll = layer.AddChild("TransitionScroll").Fill();
    widgets::Panel(scroll, theme::kPaper, 0);
    AddBorder(scroll.AddChild("Border").Top(0, kBorderHeight));
    AddBorder(scroll.AddChild("Border").Bottom(0, kBorderHeight));
    widgets::Card(scroll.AddChild("Seal").Sized({300, 300}), theme::kRose, Shape::kRound);
    widgets::Card(scroll.AddChild("Plate").Sized({256, 256}), theme::kCream, Shape::kRound);
    widgets::Picture(scroll.AddChild("Emblem").Sized({196, 196}), "ui/hotteok");
    AddRoller(scroll, 0);
    AddRoller(scroll, 1);
    return scroll;
}

}  // namespace

Tween SlideScrollIn(Node& layer) {
    // The caller gets the tween and can add what should follow.
    return tween::MoveX(BuildScroll(layer), 0, kSlideSeconds).From(kOffScreen).SetDelay(0.05);
}

void SlideScrollOut(Node& layer) {
    Node& scroll = BuildScroll(layer);
    // The scroll covers the layer for 0.1 seconds before it starts to leave.
    tween::MoveX(scroll, -kOffScreen, kSlideSeconds).SetDelay(0.1).SetEase(Ease::inQuad).OnComplete([&scroll] {
        scroll.Destroy();
    });
}

}  // namespace tavern
