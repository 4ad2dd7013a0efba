/*
 * Builds a paper scroll that covers a layer, and can slide it away to the left. SceneScroll adds
 * the parts from back to front, the painting first and the rods last. PlayOpeningScroll moves that
 * same node by the travel distance and destroys it on arrival.
 */
#include "widgets/scene_scroll.h"

#include "engine/tween.h"
#include "widgets/basics.h"

namespace tavern::widgets {
namespace {

void AddBorder(Node& border) {
    constexpr int kBlossoms = 7;
    Panel(border.AddChild("Thread").Top(14, 5), theme::kLantern, 0);
    Panel(border.AddChild("Thread").Bottom(14, 5), theme::kLantern, 0);
    for (int i = 0; i < kBlossoms; ++i) {
        // The half step leaves equal margins: the first flower sits at 0.5 / 7, about 0.07 of the
        // width, and the last at 6.5 / 7, about 0.93.
        Picture(border.AddChild("Lotus").Pin({(i + 0.5f) / kBlossoms, 0.5}, {}, {48, 48}), "ui/lotus");
    }
}

// As wide as the widest screen; a narrower one shows its middle.
void AddPainting(Node& paper) {
    paper.clips = true;
    Panel(paper, theme::kPaper, 0);
    Picture(paper.AddChild("Heavens").Pin(anchor::top, {}, {852, 240}), "scroll/heavens");
    Picture(paper.AddChild("Hills").Pin(anchor::bottom, {}, {852, 320}), "scroll/hills");
}

}  // namespace

Node& SceneScroll(Node& layer, const char* emblem) {
    constexpr float kRodWidth = 56;
    constexpr float kBorder = 110;
    Node& scroll = layer.AddChild("SceneScroll").Fill();
    Panel(scroll, theme::kPage, 0);
    AddPainting(scroll.AddChild("Paper").Fill({0, kBorder, 0, kBorder}));
    AddBorder(scroll.AddChild("Border").Top(0, kBorder));
    AddBorder(scroll.AddChild("Border").Bottom(0, kBorder));
    Picture(scroll.AddChild("Seal").Sized({330, 330}), "scroll/seal");
    Picture(scroll.AddChild("Emblem").Sized({200, 200}), emblem);
    for (const float side : {0.0f, 1.0f}) {
        Node& rod = scroll.AddChild("Rod").Fill({0, -10, -kRodWidth, -10});
        rod.anchorMin.x = rod.anchorMax.x = side;
        // With both anchors on one side, the negative right inset gives the rod its width. The
        // offset is -28 on the left and 28 on the right, so a rod hangs just outside its edge and
        // shows once the scroll moves.
        rod.position.x = (side - 0.5f) * kRodWidth;
        Card(rod, theme::kWood, 0);
        Panel(rod.AddChild("Gloss").Fill({12, 0, 34, 0}), theme::kWhite.WithAlpha(0.25f), 0);
    }
    return scroll;
}

void PlayOpeningScroll(Node& layer) {
    Node& scroll = SceneScroll(layer);
    // The node belongs to the layer's tree, so the captured reference stays good after this
    // function returns.
    tween::MoveX(scroll, -kSceneScrollTravel, 0.45).SetDelay(0.1).SetEase(Ease::inQuad).OnComplete([&scroll] {
        scroll.Destroy();
    });
}

}  // namespace tavern::widgets
