#pragma once

#include "engine/ui/touchable.h"

namespace tavern {

// A value from 0 to 1 that is set by pressing or dragging along the node's width.
class Slider : public Touchable {
public:
    // Optional children: `fill` reaches from the left edge to the value, and `knob` is anchored on it.
    Node* fill = nullptr;
    Node* knob = nullptr;
    // Only when the player changes it.
    Event<float> onValueChanged;

    float value() const { return _value; }
    void SetValue(float value);

    void OnEnable() override { SetValue(_value); }

protected:
    void OnAdded() override;
    bool TakesDrag(Vec2) const override { return true; }
    void OnDrag(Vec2, Vec2 to) override { MoveTo(to); }

private:
    void MoveTo(Vec2 pixel);

    float _value = 0;
};

}  // namespace tavern
