#include "widgets/tens_gauge.h"

namespace tavern::widgets {

TensGauge& TensGauge::On(Node& node) {
    auto& self = node.Add<TensGauge>();
    self._bar = &Bar(node);
    return self;
}

Tween TensGauge::FillTo(float from, float to, double seconds) {
    return tween::Value(*this, from, to, seconds, [this](float value) { _bar->SetValue(value); });
}

void TensGauge::Show(int level) {
    constexpr Color kFlash = Color::Hex(0xc8f0ff);
    const float fill = static_cast<float>(level % 10) / 10;
    const std::optional<int> tensBefore = std::exchange(_tens, level / 10);
    _motion.Kill();
    if (!tensBefore) return _bar->SetValue(fill);

    if (tensBefore == _tens) {
        _motion = FillTo(_bar->value(), fill, 0.2).SetEase(Ease::outBack);
        tween::Tint(*_bar->fill, theme::kIncome, 0.2).From(kFlash).SetEase(Ease::inSine);
        return;
    }
    _motion = tween::Sequence(*this)
                  .Append(FillTo(_bar->value(), 1, 0.3).SetEase(Ease::outBack))
                  .Append(FillTo(1, 0, 0.05))
                  .Append(FillTo(0, fill, 0.3));
    PlayUi("Progress");
}

}  // namespace tavern::widgets
