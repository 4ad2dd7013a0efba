/*
 * Sends one reward icon from a point on the screen to its counter and pays the reward when it
 * arrives. Explotion sets the kind of goods, picks that kind's timings and builds one tween
 * sequence, whose completion runs Land. Land changes the amounts or the counters, plays the sound
 * and raises landed. Payment hangs on that completion, so a flight has to be completed rather than
 * killed, or its reward is lost.
 */
#include "defence/explosion_particle.h"

#include "engine/engine.h"
#include "flow/game_manager.h"
#include "flow/gold_viewer.h"
#include "flow/resoure_viewer.h"
#include "state/data_manager.h"
#include "tables/sound_manager.h"

namespace tavern {
namespace {

// Scatter and growth start together, then comes the hold, then the flight of kFlySeconds. Gold
// therefore lands after 0.35 + 0 + 0.8 = 1.15 seconds, and rebirth after 0.31 + 0.5 + 0.8 = 1.61.
struct Flight {
    double scatterSeconds;
    double growSeconds;
    float scale;
    float overshoot;
    double holdSeconds;
    float landingScale;
};

// By Goods.
constexpr Flight kFlights[] = {{0.35, 0.35, 0.8f, 2, 0, 0.8f},
                               {0.35, 0.35, 0.9f, kDefaultOvershoot, 0, 0.9f},
                               {0.31, 0.3, 1.2f, 2, 0.5, 0.6f}};
constexpr double kFlySeconds = 0.8;

const Node& CounterOf(Goods goods) {
    const GameManager& hub = *GameManager::instance;
    if (goods == Goods::gold) return hub.goldViewer->icon->node();
    return goods == Goods::cash ? *hub.resoureViewer->cashIcon : *hub.resoureViewer->rebirthIcon;
}

// The square root spreads the points evenly over the area instead of crowding them at the centre:
// a draw of 0.25 gives radius 0.5, and the disc inside that radius holds a quarter of the area.
Vec2 PointOfUnitDisc() {
    const float angle = Chance().Float(0, 2 * kPi);
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Chance().Float(0, 1));
}

}  // namespace

void ExplosionParticle::Awake() {
    _icon = &node().Sized({64, 64}).Add<Image>();
    DataManager::goldChangeEvent.Subscribe(*this, [this] { SetIcon(); });
    // What is in the air when the player leaves has been earned, and belongs in the save.
    Engine::Current().leaving.Subscribe(*this, [this] { tween::Complete(*this); });
}

void ExplosionParticle::SetIcon() {
    if (_goods == Goods::gold) {
        _icon->sprite = DataManager::instance->currentGold();
    } else {
        _icon->sprite = _goods == Goods::cash ? "ui/jade" : "ui/lotus";
    }
}

void ExplosionParticle::Explotion(Goods goods, Vec2 fromPixel, float range) {
    _goods = goods;
    SetIcon();
    // The enum value is the index, so the rows of kFlights must keep the order of Goods.
    const Flight& flight = kFlights[static_cast<int>(goods)];
    Node& self = node().At(node().PositionAt(fromPixel));
    tween::Sequence(*this)
        .Append(tween::Move(self, PointOfUnitDisc() * range, flight.scatterSeconds)
                    .SetRelative()
                    .SetEase(Ease::outCubic))
        .Join(tween::Scale(self, flight.scale, flight.growSeconds)
                  .From(0)
                  .SetEase(Ease::outBack, flight.overshoot))
        .AppendInterval(flight.holdSeconds)
        .Append(tween::Move(self, self.PositionOver(CounterOf(goods)), kFlySeconds).SetEase(Ease::inQuint))
        .Join(tween::Scale(self, flight.landingScale, kFlySeconds).SetEase(Ease::inQuint))
        .OnComplete([this] { Land(); });
}

void ExplosionParticle::Land() {
    DataManager& data = *DataManager::instance;
    const GameManager& hub = *GameManager::instance;
    switch (_goods) {
        case Goods::gold:
            hub.goldViewer->GoldAnim();
            // The share is read on landing, not at the burst, and is at least 1 even while incGold
            // is zero.
            data.SetNowGold(data.nowGold() + std::max(data.incGold, BigAmount(1)));
            break;
        case Goods::cash:
            data.GetCash(1);
            hub.resoureViewer->CashAnim();
            break;
        case Goods::rebirth:
            hub.resoureViewer->RebirthAnim();
            hub.resoureViewer->AddRebirthRenewal();
            break;
    }
    SoundManager::instance->Play(Audio::get, _goods == Goods::gold ? "Product" : "Get");
    // Raised last, so that listeners find the payment already made.
    landed.Raise();
}

}  // namespace tavern
