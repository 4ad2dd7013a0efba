#pragma once

#include <array>

#include "defence/explosion_particle.h"
#include "engine/pool.h"

namespace tavern {

// Sends rewards to the top bar as a stream of icons. Hotteok and jade are credited as they land.
// A burst starts over `from`, on any canvas, and scatters by up to `range` world units.
class GoodsExplosion : public Component {
public:
    void Awake() override;

    // Each hotteok is worth a second's income.
    void GoldBurst(const Node& from, int count, float range);
    void CashBurst(const Node& from, int count, float range);
    // Only a show: the points are credited by the rebirth itself.
    void RebirthBurst(double before, double gained);

private:
    Routine Launch(Goods goods, Vec2 fromPixel, int count, float range, double interval);

    Pool<ExplosionParticle> _pool;
};

}  // namespace tavern
