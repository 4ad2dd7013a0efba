/*
 * Shows a gain as a rising number that can take in further gains and then goes back to its pool.
 * Numbers are reused, so Rise sets the whole state anew. The scale and fade tweens are kept so
 * that Grow and FadeEarly can replace them.
 */
#include "production/product_num.h"

#include "state/gold_string_changer.h"

namespace tavern {
namespace {

constexpr float kRise = 142;
constexpr float kBoostedRise = 242;
constexpr float kAutomaticRise = 64;
constexpr float kAutomaticScale = 0.68f;
// Gains that come this soon after a number rose are added into it rather than piled on top.
constexpr double kYoungSeconds = 0.25;
constexpr float kPop = 1.5f;

}  // namespace

void ProductNum::Rise(Vec2 pixel, const BigAmount& amount, bool isBoosted, bool isAutomatic) {
    Node& self = node();
    self.position = self.PositionAt(pixel);
    self.BringToFront();
    // Footprint measures from here, not from the moving position.
    _start = self.position;
    _startPixel = pixel;
    _total = amount;
    _isAutomatic = isAutomatic;
    _isFading = false;
    _rise = isAutomatic ? kAutomaticRise : isBoosted ? kBoostedRise : kRise;
    _scale = isAutomatic ? kAutomaticScale : 1;
    _age = 0;
    ShowTotal();
    tween::Field(*this, _age, 1, kYoungSeconds).SetEase(Ease::linear);
    tween::MoveY(self, self.position.y - _rise, 0.7).SetEase(Ease::outQuint);
    _grow = tween::Scale(self, 1.25f * _scale, 0.7).From(0.5f * _scale).SetEase(Ease::outQuint);
    // Released 0.8 seconds after rising; Grow does not extend this.
    _fade = tween::Fade(self, 0, 0.3).From(1).SetDelay(0.5).OnComplete([this] { _pool.Release(*this); });
}

void ProductNum::Grow(const BigAmount& amount) {
    _total += amount;
    ShowTotal();
    // Two tweens would otherwise fight over the scale.
    _grow.Kill();
    _grow = tween::Scale(node(), 1.25f * _scale, 0.15).From(kPop * _scale).SetEase(Ease::outQuad);
}

void ProductNum::FadeEarly() {
    if (!IsLive()) return;
    _isFading = true;
    _grow.Kill();
    // Its completion would otherwise release the number a second time.
    _fade.Kill();
    _fade = tween::Scale(node(), 0, 0.1).OnComplete([this] { _pool.Release(*this); });
}

Rect ProductNum::Footprint() const {
    // With room for the pop.
    const Vec2 size = _text.PreferredSize() * kPop * _scale;
    // Covers the whole climb: text of 100 by 40 with a rise of 142 takes 150 by 202.
    return Rect::Between({_start.x - size.x / 2, _start.y - _rise - size.y / 2}, _start + size / 2);
}

void ProductNum::ShowTotal() {
    _text.SetText("+" + GoldStringChanger::GetGoldString(_total));
}

}  // namespace tavern
