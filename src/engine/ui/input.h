#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/math.h"
#include "engine/ui/touchable.h"

namespace tavern {

class Engine;

enum class Key { back, enter, space, backspace, forwardDelete, left, right, home, end };

// Fingers, mouse, wheel and keys. The window or the driver feeds it at any time; what was fed is delivered in
// order at the start of the next frame. Positions are in pixels. There is one at a time, beside the engine.
class Input : public Tracked {
public:
    // The pointer id of the mouse's left button; any other id is a finger.
    static constexpr int64_t kMouse = -1;

    explicit Input(Engine& engine);
    ~Input();

    static Input& Current();

    // Feeding.
    void PointerDown(int64_t id, Vec2 pixel);
    void PointerMove(int64_t id, Vec2 pixel);
    void PointerUp(int64_t id, Vec2 pixel);
    // Ends every press without a click, as when the window is minimised.
    void CancelPointers();
    // Positive notches turn the wheel away from the player, towards the start of a list.
    void Wheel(Vec2 pixel, float notches);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void Type(std::string text);
    // What an input method is still composing; empty when it is done.
    void Compose(std::string text);

    // The fingers on the screen, oldest first. One that is lifting still counts during its click, so no
    // finger during a click means that the mouse made it.
    std::vector<Vec2> Touches() const;
    int TouchCount() const { return static_cast<int>(Touches().size()); }
    Vec2 mousePosition() const { return _mousePosition; }
    // Whether the latest press was the mouse's.
    bool usesMouse() const { return _usesMouse; }
    // In this frame.
    bool WasReleased(Key key) const;
    // In real time.
    double SecondsSinceInput() const;

    // While off, everything fed is dropped. Switching off ends every press without a click.
    void SetEnabled(bool enabled);
    bool enabled() const { return _enabled; }

    // Any press, with its pixel and what it hit, if anything; raised before that hears of it.
    Event<Vec2, Touchable*> pressed;
    // Repeats while the key is held.
    Event<Key> keyPressed;
    Event<Key> keyReleased;
    Event<const std::string&> typed;
    Event<const std::string&> composed;

    // The text field that is being edited, if any. The window lets the input method work beside it.
    Handle<Node> textFocus;
    // A keyboard on the screen covers its lower part, as on a tablet.
    bool isScreenKeyboardShown = false;

private:
    // A finger or the mouse button, from going down to coming up.
    struct Press {
        int64_t id = 0;
        Vec2 origin;
        Vec2 position;
        Handle<Touchable> target;   // Pressed, until a drag takes the press away.
        Handle<Touchable> dragged;  // Follows the press once it has become a drag.
        double nextHold = 0;
        bool strayed = false;  // Has moved too far to be a resting finger.
        bool held = false;
    };

    void Feed(std::function<void()> happening);
    void Deliver();
    void Begin(int64_t id, Vec2 pixel);
    void Move(int64_t id, Vec2 pixel);
    void OfferDrag(Press& press, Vec2 direction);
    void End(int64_t id, bool mayClick);
    void EndAll();
    void RaiseHolds();
    Press* FindPress(int64_t id);

    Engine& _engine;
    std::vector<std::function<void()>> _queue;
    // Changed only by Deliver, never by a listener, so a press stays put while it is being reported.
    std::vector<Press> _presses;
    std::vector<Key> _releasedKeys;
    Vec2 _mousePosition;
    double _lastInput = 0;
    bool _usesMouse = false;
    bool _enabled = true;
    bool _wasSwitchedOff = false;
};

}  // namespace tavern
