#pragma once

#include <cstdint>
#include <vector>

#include "engine/node.h"

namespace tavern {

// Makes its node's rectangle take presses. Only the front-most one under a finger is pressed; pictures and
// texts never stop a press. A drag or the wheel passes outwards to the nearest control that wants it.
class Touchable : public Component {
public:
    // Off: it still stops presses, but raises nothing.
    bool interactable = true;
    // How far outside its rectangle it can be hit.
    float touchMargin = 0;

    Event<> onDown;
    // Follows every onDown, also when the press became a drag or was cancelled.
    Event<> onUp;
    // After onUp, when the press ended over this control without having become a drag or a hold.
    Event<> onClick;
    // After half a second of pressing, then ten times a second. Without listeners a long press is a click.
    Event<> onHold;

    bool IsPressed() const { return !_pointers.empty(); }
    // Where the latest press began, in pixels.
    Vec2 pressPixel() const { return _pressPixel; }
    // Whether a tap means anything to it, as opposed to only being stopped.
    virtual bool HandlesTaps() const { return onClick.HasListeners() || onDown.HasListeners(); }
    bool Covers(Vec2 pixel) const;
    // Acts as if it had been tapped.
    void Click();

protected:
    Vec2 ToLocal(Vec2 pixel) const { return node().ToScreen().Inverse().Apply(pixel); }

    // A press began on this control or on one inside it.
    virtual void OnPressInside() {}
    // Saying yes ends the press of whatever was hit, without a click. Points are in pixels.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDragBegin() {}
    virtual void OnDrag(Vec2 /*from*/, Vec2 /*to*/) {}
    virtual void OnDragEnd() {}
    virtual bool TakeWheel(float /*notches*/) { return false; }

private:
    friend class Input;

    void Press(int64_t pointer, Vec2 pixel);
    // These two answer whether they raised anything.
    bool Release(int64_t pointer);
    bool Hold(int64_t pointer);

    std::vector<int64_t> _pointers;
    Vec2 _pressPixel;
};

// Keeps presses from whatever lies behind its node, such as the page under a popup.
class Blocker : public Touchable {};

}  // namespace tavern
