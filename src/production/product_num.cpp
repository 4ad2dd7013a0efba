#include "production/product_num.h"

#include "engine/tween.h"
#include "state/gold_string_changer.h"

namespace tavern {
namespace {

constexpr float kRise = 142;
constexpr float kBoostedRise = 242;
constexpr float kAutomaticRise = 64;
constexpr float kAutomaticScale = 0.68f;

}  // namespace

void ProductNum::Rise(Vec2 pixel, const BigAmount& amount, bool isBoosted, bool isAutomatic) {
    Node& self = node();
    self.position = self.PositionAt(pixel);
    self.BringToFront();
    _text.SetText("+" + GoldStringChanger::GetGoldString(amount));
    const float rise = isAutomatic ? kAutomaticRise : isBoosted ? kBoostedRise : kRise;
    const float scale = isAutomatic ? kAutomaticScale : 1;
    tween::MoveY(self, self.position.y - rise, 0.7).SetEase(Ease::outQuint);
    tween::Scale(self, 1.25f * scale, 0.7).From(0.5f * scale).SetEase(Ease::outQuint);
    tween::Fade(self, 0, 0.3).From(1).SetDelay(0.5).OnComplete([this] { _pool.Release(*this); });
}

}  // namespace tavern
