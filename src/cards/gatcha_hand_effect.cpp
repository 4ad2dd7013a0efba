/*
 * Plays a map that unrolls while a hand comes in to point at a random spot, then zooms into that
 * spot under a fade and reports back. CallEffect lays all of it on one timeline. The spot is
 * picked once, and both the hand's place and the map's move are worked out from it.
 */
#include "cards/gatcha_hand_effect.h"

#include "cards/card_layouts.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "flow/game_manager.h"
#include "widgets/basics.h"

namespace tavern {

using namespace widgets;

namespace {

constexpr Vec2 kMapSize{680, 1160};
constexpr float kZoom = 6;
constexpr double kDiveAt = 0.9;
constexpr double kDiveSeconds = 0.6;

// Where the zoomed map must stand for each of its landmarks to be in the middle. Only a look: the spot has
// no bearing on the cards.
constexpr Vec2 kLandings[] = {{0, 0},        {1068, 786},   {168, 1278},   {-528, 942},  {-1266, 1968},
                              {876, -258},   {96, -774},    {-708, -684},  {288, -1296}, {144, -1920},
                              {-726, -1218}, {-1662, -828}, {-828, -1764}, {372, -2946}};

}  // namespace

Vec2 GatchaHandEffect::SetResultPos() {
    return Chance().Pick(kLandings);
}

void GatchaHandEffect::SetRect(float height) {
    mask->size.y = std::clamp(height, 0.0f, kMapSize.y);
    roller->position.y = mask->position.y + mask->size.y;
}

void GatchaHandEffect::CallEffect(std::function<void()> onLanded) {
    constexpr Vec2 kHandWaits{160, 1000};
    node().SetActive(true);
    GameManager::instance->SetPageState();
    PlayUi("Paper");
    // Rolls the map up before the timeline starts, or the full map of an earlier run could show.
    SetRect(0);

    const Vec2 landing = SetResultPos();
    const auto unroll = [this](float height) { SetRect(height); };
    // The unrolling runs to 1.0, the dive from 0.9 to 1.5 and the fade from 1.1 to 1.5, so the
    // view is covered just as the dive ends.
    tween::Sequence(*this)
        .Insert(0, tween::Fade(*panel, 0.7f, 0.7).From(0).SetEase(Ease::linear))
        .Insert(0, tween::Fade(*map, 1, 0.15).From(0))
        .Insert(0, tween::Value(*this, 0, kMapSize.y, 1, unroll).SetEase(Ease::inOutQuint))
        .Insert(0.55, tween::Move(*hand, -landing / kZoom, 0.4).From(kHandWaits).SetEase(Ease::outCubic))
        .Insert(kDiveAt, tween::Move(*map, landing, kDiveSeconds).From(Vec2{}).SetEase(Ease::inOutCubic))
        .Insert(kDiveAt, tween::Scale(*map, kZoom, kDiveSeconds).From(1).SetEase(Ease::inOutCubic))
        .InsertCallback(kDiveAt, [] { PlayUi("Throw"); })
        .Insert(1.1, tween::Fade(*fade, 1, 0.4).From(0).SetEase(Ease::outCubic))
        .OnComplete([this, onLanded = std::move(onLanded)] {
            // Hidden first, so whatever the callback opens does not start under the effect.
            node().SetActive(false);
            onLanded();
        });
}

GatchaHandEffect& BuildGatchaHandEffect(Node& layer) {
    constexpr float kFit = 0.84f;
    constexpr Vec2 kTop{0, -kMapSize.y / 2};
    constexpr Vec2 kHandSize{240, 1300};
    // The hand turns and moves about its fingertip, so its position is the very point it points
    // at.
    constexpr Vec2 kFingertip{96 / kHandSize.x, 12 / kHandSize.y};

    Node& node = layer.AddChild("GatchaHand").Hidden().Fill();
    auto& self = node.Add<GatchaHandEffect>();
    BlockTouches(node);
    self.panel = &node.AddChild("Panel").Fill();
    Panel(*self.panel, theme::kDim.WithAlpha(1), 0);

    Node& view = node.AddChild("View");
    view.scale = {kFit, kFit};
    self.map = &view.AddChild("Map");
    // Hung from its top edge, so a growing height uncovers the map downwards.
    self.mask = &self.map->AddChild("Mask").Pivot(anchor::top).At(kTop).Sized(kMapSize);
    self.mask->clips = true;
    Picture(self.mask->AddChild("Picture").Pin(anchor::top, {}, kMapSize), "draw/map");
    Picture(self.map->AddChild("Rod").At(kTop), "draw/roller");
    self.roller = &self.map->AddChild("Roller");
    Picture(*self.roller, "draw/roller");
    self.hand = &self.map->AddChild("Hand").Pivot(kFingertip).Sized(kHandSize);
    self.hand->rotation = -16;
    Picture(*self.hand, "draw/hand");

    self.fade = &node.AddChild("Fade").Fill();
    Panel(*self.fade, theme::kCream, 0);
    return self;
}

}  // namespace tavern
