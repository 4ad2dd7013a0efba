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
        Picture(border.AddChild("Lotus").Pin({(i + 0.5f) / kBlossoms, 0.5}, {}, {48, 48}), "ui/lotus");
    }
}

}  // namespace

Node& SceneScroll(Node& layer, const char* emblem) {
    constexpr float kRodWidth = 56;
    constexpr float kBorder = 110;
    Node& scroll = layer.AddChild("SceneScroll").Fill();
    Panel(scroll, theme::kPage, 0);
    Card(scroll.AddChild("Paper").Fill({-10, kBorder, -10, kBorder}), theme::kPaper, 0);
    AddBorder(scroll.AddChild("Border").Top(0, kBorder));
    AddBorder(scroll.AddChild("Border").Bottom(0, kBorder));
    Panel(scroll.AddChild("Seal").Sized({280, 280}), theme::kLantern, Shape::kRound)
        .SetOutline(8, theme::kRose);
    Picture(scroll.AddChild("Emblem").Sized({200, 200}), emblem);
    for (const float side : {0.0f, 1.0f}) {
        Node& rod = scroll.AddChild("Rod").Fill({0, -10, -kRodWidth, -10});
        rod.anchorMin.x = rod.anchorMax.x = side;
        rod.position.x = (side - 0.5f) * kRodWidth;
        Card(rod, theme::kWood, 0);
        Panel(rod.AddChild("Gloss").Fill({12, 0, 34, 0}), theme::kWhite.WithAlpha(0.25f), 0);
    }
    return scroll;
}

void PlayOpeningScroll(Node& layer) {
    Node& scroll = SceneScroll(layer);
    tween::MoveX(scroll, -kSceneScrollTravel, 0.45).SetDelay(0.1).SetEase(Ease::inQuad).OnComplete([&scroll] {
        scroll.Destroy();
    });
}

}  // namespace tavern::widgets
