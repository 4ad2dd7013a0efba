/*
 * Turns a level into the fill of a bar and remembers its tens, to tell a new ten from a step
 * within one.
 */
#include "widgets/tens_gauge.h"

namespace tavern::widgets {

TensGauge& TensGauge::On(Node& node) {
    auto& self = node.Add<TensGauge>();
    self._bar = &Bar(node);
    return self;
}

void TensGauge::Show(int level) {
    const float fill = static_cast<float>(level % 10) / 10;
    const std::optional<int> tensBefore = std::exchange(_tens, level / 10);
    if (!tensBefore) return _bar->SetValue(fill);

    // From 19 to 20 the fill falls from 0.9 to 0, and the changed tens set the flag.
    _bar->Advance(fill, tensBefore != _tens);
    if (tensBefore != _tens) PlayUi("Progress");
}

}  // namespace tavern::widgets
