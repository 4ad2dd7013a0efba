/*
 * Lets a hired staff member hop to random spots, with a pause of one to three seconds before each
 * walk. Hiring is checked in OnEnable alone.
 */
#include "production/worker_move.h"

#include <cmath>

#include "state/data_manager.h"

namespace tavern {
namespace {

constexpr float kHopLength = 9;
constexpr float kHopHeight = 3;
constexpr double kHopSeconds = 0.25;

}  // namespace

void WorkerMove::OnEnable() {
    node().visible = DataManager::instance->Lv(DataType::guardian, _staffId) > 0;
    if (node().visible) StartRoutine(Wander());
}

Routine WorkerMove::Wander() {
    for (;;) {
        co_await Seconds(_random.Float(1.0f, 3.0f));
        const float to = _random.Float(-_range, _range);
        const float way = to - node().position.x;
        // The added 1 gives even the shortest way a hop: a way of 20 takes 1 + 2 = 3 hops and 0.75
        // seconds.
        const int hops = 1 + static_cast<int>(std::abs(way) / kHopLength);
        node().scale.x = way < 0 ? -1 : 1;
        _walk = tween::Jump(node(), {to, 0}, kHopHeight, hops, hops * kHopSeconds);
        co_await Seconds(hops * kHopSeconds);
    }
}

}  // namespace tavern
