/*
 * Turns presses and drags into a value and shows it through the anchors of the fill and the knob.
 */
#include "engine/ui/slider.h"

namespace tavern {

void Slider::OnAdded() {
    onDown.Subscribe(*this, [this] { MoveTo(pressPixel()); });
}

void Slider::SetValue(float value) {
    _value = Clamp01(value);
    if (fill) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = _value;
    }
    if (knob) knob->anchorMin.x = knob->anchorMax.x = _value;
}

void Slider::MoveTo(Vec2 pixel) {
    const Rect track = node().LocalRect();
    if (track.w <= 0) return;
    const float before = _value;
    SetValue((ToLocal(pixel).x - track.x) / track.w);
    // Compared after SetValue has clamped, so dragging on beyond an end raises nothing.
    if (_value != before) onValueChanged.Raise(_value);
}

}  // namespace tavern
