#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "engine/component.h"
#include "engine/routine.h"

namespace tavern {

// A number on the rebirth screens that counts up to each new value in eight showings, the last being the
// value itself. A count that is interrupted goes on from where it was heading.
class RollingNumber {
public:
    // A whole number takes a whole step, cut before it is taken, so its showings on the way need no rounding.
    RollingNumber(Component& owner, std::function<void()> redraw, bool isWhole = false)
        : _owner(owner), _redraw(std::move(redraw)), _isWhole(isWhole) {}

    double shown() const { return _shown; }

    void JumpTo(double value) {
        StartAt(value);
        _redraw();
    }
    // Counts on from the value without showing it.
    void StartAt(double value) {
        _count.Stop();
        _shown = _target = value;
    }
    void RollTo(double value) { _owner.RestartRoutine(_count, Roll(std::exchange(_target, value), value)); }

private:
    static constexpr int kShowings = 8;
    static constexpr double kSeconds = 0.025;

    Routine Roll(double from, double to) {
        const double way = (to - from) / kShowings;
        const double step = _isWhole ? std::trunc(way) : way;
        for (int k = 0; k < kShowings - 1; ++k) {
            _shown = from + k * step;
            // A count from nothing does not flash a 0 first.
            if (_shown > 0) _redraw();
            co_await Seconds(kSeconds);
        }
        _shown = to;
        _redraw();
    }

    Component& _owner;
    std::function<void()> _redraw;
    bool _isWhole;
    RoutineHandle _count;
    double _shown = 0;
    double _target = 0;
};

}  // namespace tavern
