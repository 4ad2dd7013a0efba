#pragma once

#include <functional>
#include <type_traits>

#include "engine/routine.h"

namespace tavern::widgets {

struct CountPace {
    int steps = 10;
    // The wait after each step.
    double seconds = 0.03;
    // The share of the way that a step covers; unless given, all steps are even.
    double stride = 1.0 / steps;
};

// Shows the numbers on the way from one to another, the first at once and the last being exactly `to`:
//
//     RestartRoutine(_count, CountUp(before, after, {.steps = 8}, [this](double value) { Show(value); }));
template <class Number>
Routine CountUp(Number from, Number to, CountPace pace,
                std::type_identity_t<std::function<void(const Number&)>> show) {
    for (int step = 1; step <= pace.steps; ++step) {
        show(step == pace.steps ? to : static_cast<Number>(from + (to - from) * step * pace.stride));
        co_await Seconds(pace.seconds);
    }
}

}  // namespace tavern::widgets
