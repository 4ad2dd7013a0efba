#pragma once

#include <functional>
#include <utility>

#include "engine/component.h"
#include "widgets/count_up.h"

namespace tavern {

// A number on the rebirth screens that counts up to each new value. A count that is interrupted goes on from
// where it was heading.
class RollingNumber {
public:
    RollingNumber(Component& owner, std::function<void()> redraw)
        : _owner(owner), _redraw(std::move(redraw)) {}

    double shown() const { return _shown; }

    void JumpTo(double value) {
        _count.Stop();
        Show(_target = value);
    }
    void RollTo(double value) { _owner.RestartRoutine(_count, Roll(std::exchange(_target, value), value)); }

private:
    static constexpr widgets::CountPace kPace{.steps = 7, .seconds = 0.025, .stride = 0.125};

    void Show(double value) {
        _shown = value;
        _redraw();
    }
    Routine Roll(double from, double to) {
        Show(from);
        co_await Seconds(kPace.seconds);
        co_await widgets::CountUp(from, to, kPace, [this](double value) { Show(value); });
    }

    Component& _owner;
    std::function<void()> _redraw;
    RoutineHandle _count;
    double _shown = 0;
    double _target = 0;
};

}  // namespace tavern
