/*
 * Streams pooled icons from a point on the screen. Each burst is a routine of its own that spawns
 * one icon per interval, and an icon goes back to the shared pool when it lands.
 */
#include "flow/goods_explosion.h"

#include "flow/game_manager.h"
#include "flow/resoure_viewer.h"

namespace tavern {
namespace {

constexpr double kInterval = 0.02;
constexpr float kRebirthRange = 2.7f;
constexpr int kLargestBurst = 120;

}  // namespace

void GoodsExplosion::Awake() {
    _pool = Pool<ExplosionParticle>([this]() -> ExplosionParticle& {
        auto& particle = node().AddChild("Reward").Hidden().Add<ExplosionParticle>();
        particle.landed.Subscribe(*this, [this, &particle] { _pool.Release(particle); });
        return particle;
    });
}

void GoodsExplosion::GoldBurst(const Node& from, int count, float range) {
    // The pixel is read at once, so `from` may disappear during the burst.
    StartRoutine(Launch(Goods::gold, from.ScreenPosition(), count, range, kInterval));
}

void GoodsExplosion::CashBurst(const Node& from, int count, float range) {
    StartRoutine(Launch(Goods::cash, from.ScreenPosition(), count, range, kInterval));
}

void GoodsExplosion::RebirthBurst(double before, double gained) {
    GameManager::instance->resoureViewer->BeginRebirthCountUp(before, gained);
    StartRoutine(Launch(Goods::rebirth, node().ScreenPosition(), ResoureViewer::kRebirthSteps, kRebirthRange,
                        2 * kInterval));
}

Routine GoodsExplosion::Launch(Goods goods, Vec2 fromPixel, int count, float range, double interval) {
    // A count of 500 is cut to 120 icons, which take 2.4 seconds at 0.02 each; 0 sends none.
    for (int i = 0; i < std::min(count, kLargestBurst); ++i) {
        _pool.Spawn().Explotion(goods, fromPixel, range * kUnitsPerWorld);
        co_await Seconds(interval);
    }
}

}  // namespace tavern
