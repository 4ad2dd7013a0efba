/*
 * Turns raw pointer, wheel and key happenings into presses, drags, clicks and holds. Feeding only
 * queues closures; Deliver runs them when a frame begins, so hits are tested against the scene of
 * that moment. A press starts with the control it hit as its target, and Move may hand it to a
 * control further out as a drag. End then releases the target and perhaps clicks it, while
 * RaiseHolds repeats for presses that stay down.
 */
#include "engine/ui/input.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/engine.h"
#include "engine/ui/hit_test.h"

namespace tavern {
namespace {

// How far a press may wander and still be a tap, as a share of the screen's shorter side.
constexpr float kTapSlop = 1.0f / 50;
constexpr double kHoldDelay = 0.5;
constexpr double kHoldInterval = 0.1;

Input* current = nullptr;

// The nearest control from `first` outwards that says yes.
Touchable* Bubble(Touchable* first, const std::function<bool(Touchable&)>& takes) {
    // A control that is not interactable is passed over, and the search goes on with its parents.
    for (Node* node = first ? &first->node() : nullptr; node; node = node->parent()) {
        Touchable* control = TouchableOn(*node);
        if (control && control->interactable && takes(*control)) return control;
    }
    return nullptr;
}

}  // namespace

Input::Input(Engine& engine) : _engine(engine), _lastInput(engine.realTime()) {
    // A constructor that throws runs no destructor, so the first input stays current.
    if (current) throw std::logic_error("there is an input already");
    current = this;
    engine.frameBegan.Subscribe(*this, [this] { Deliver(); });
}

Input::~Input() {
    current = nullptr;
}

Input& Input::Current() {
    if (!current) throw std::logic_error("there is no input");
    return *current;
}

void Input::PointerDown(int64_t id, Vec2 pixel) {
    Feed([=, this] { Begin(id, pixel); });
}

void Input::PointerMove(int64_t id, Vec2 pixel) {
    Feed([=, this] { Move(id, pixel); });
}

void Input::PointerUp(int64_t id, Vec2 pixel) {
    // Moves first, so that End judges the click by the place where the finger came up.
    PointerMove(id, pixel);
    Feed([=, this] { End(id, true); });
}

void Input::CancelPointers() {
    // Bypasses Feed, so it does not count as input from the player, yet keeps its place after the
    // presses fed before it.
    _queue.push_back([this] { EndAll(); });
}

void Input::Wheel(Vec2 pixel, float notches) {
    Feed([=] { Bubble(TouchableAt(pixel), [=](Touchable& control) { return control.TakeWheel(notches); }); });
}

void Input::KeyDown(Key key) {
    Feed([=, this] { keyPressed.Raise(key); });
}

void Input::KeyUp(Key key) {
    Feed([=, this] {
        // Recorded before the event, so that listeners already find WasReleased true.
        _releasedKeys.push_back(key);
        keyReleased.Raise(key);
    });
}

void Input::Type(std::string text) {
    Feed([this, text = std::move(text)] { typed.Raise(text); });
}

void Input::Compose(std::string text) {
    Feed([this, text = std::move(text)] { composed.Raise(text); });
}

std::vector<Vec2> Input::Touches() const {
    std::vector<Vec2> touches;
    for (const Press& press : _presses) {
        if (press.id != kMouse) touches.push_back(press.position);
    }
    return touches;
}

bool Input::WasReleased(Key key) const {
    return std::ranges::count(_releasedKeys, key) > 0;
}

double Input::SecondsSinceInput() const {
    return _engine.realTime() - _lastInput;
}

void Input::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Remembered even if input is switched on again before the next frame. The presses end in
    // Deliver, since a listener may be calling from the midst of one.
    if (!enabled) _wasSwitchedOff = true;
}

void Input::Feed(std::function<void()> happening) {
    if (!_enabled) return;
    _lastInput = _engine.realTime();
    _queue.push_back(std::move(happening));
}

void Input::Deliver() {
    _releasedKeys.clear();
    if (std::exchange(_wasSwitchedOff, false)) EndAll();
    // Takes the queue away first: what a listener feeds meanwhile waits for the next frame and
    // does not disturb this loop.
    for (const auto& happening : std::exchange(_queue, {})) {
        // Asked each time, because a listener may switch the input off halfway.
        if (_enabled) Guarded(happening);
    }
    if (_enabled) RaiseHolds();
}

void Input::Begin(int64_t id, Vec2 pixel) {
    // A release can get lost outside the window.
    End(id, false);
    _usesMouse = id == kMouse;
    if (_usesMouse) _mousePosition = pixel;

    Touchable* hit = TouchableAt(pixel);
    Press& press = _presses.emplace_back(
        Press{.id = id, .origin = pixel, .position = pixel, .nextHold = _engine.realTime() + kHoldDelay});
    pressed.Raise(pixel, hit);
    Bubble(hit, [](Touchable& control) {
        control.OnPressInside();
        // Saying no keeps Bubble going, so the interactable controls around the hit one hear of
        // the press too.
        return false;
    });
    press.target = hit;
    if (hit) hit->Press(id, pixel);
}

void Input::Move(int64_t id, Vec2 pixel) {
    if (id == kMouse) _mousePosition = pixel;
    Press* press = FindPress(id);
    if (!press || press->position == pixel) return;
    const Vec2 from = std::exchange(press->position, pixel);

    const Vec2 screen = _engine.screen().size;
    const Vec2 travel = pixel - press->origin;
    // On a screen of 1200 by 800 the limit is 800 / 50 = 16 pixels from the origin. Coming back
    // does not undo `strayed`. Until someone takes the drag, it is offered again on each further
    // move, as the direction may have changed.
    if (travel.Length() > kTapSlop * std::min(screen.x, screen.y)) {
        press->strayed = true;
        if (!press->dragged) OfferDrag(*press, travel);
    }
    if (press->dragged && press->dragged->IsRunning()) press->dragged->OnDrag(from, pixel);
}

void Input::OfferDrag(Press& press, Vec2 direction) {
    const auto isFree = [this](Touchable& control) {
        return std::ranges::none_of(_presses,
                                    [&](const Press& other) { return other.dragged.Get() == &control; });
    };
    Touchable* taker =
        Bubble(press.target.Get(), [&](Touchable& control) { return control.TakesDrag(direction); });
    if (!taker) return;
    // A second finger does not fight the first for a list, but it is no longer a tap either.
    if (isFree(*taker)) {
        press.dragged = taker;
        taker->OnDragBegin();
    }
    // The target is cleared before it is released, so End finds none and cannot click it. This
    // happens even when the taker is busy with another finger.
    if (Touchable* target = std::exchange(press.target, nullptr).Get()) target->Release(press.id);
}

void Input::End(int64_t id, bool mayClick) {
    Press* press = FindPress(id);
    if (!press) return;
    if (press->dragged) press->dragged->OnDragEnd();
    if (Touchable* target = press->target.Get()) {
        // A control that shrank or drifted from under a resting finger is still the one that was meant.
        const Node* meant = press->strayed ? nullptr : &target->node();
        const bool isOver = HitTest(press->position, meant) == &target->node();
        // Release comes first in the condition because the target has to be let go even when no
        // click follows. A press that was used as a hold does not click.
        if (target->Release(id) && mayClick && isOver && !press->held) target->Click();
    }
    // Erased only after the click, so that Touches still counts this finger during it.
    std::erase_if(_presses, [id](const Press& other) { return other.id == id; });
}

void Input::EndAll() {
    while (!_presses.empty()) End(_presses.back().id, false);
}

void Input::RaiseHolds() {
    const double now = _engine.realTime();
    for (Press& press : _presses) {
        // A finger that merely rests on the screen counts as input.
        _lastInput = now;
        Touchable* target = press.target.Get();
        if (!target || now < press.nextHold) continue;
        // After a long frame the missed repeats are dropped: due at 1.0 but reached at 1.5, the
        // next is due at 1.5, not 1.1.
        press.nextHold = std::max(press.nextHold + kHoldInterval, now);
        // Tested where the press began, with the target assumed, so only something that hides,
        // clips or covers it there holds back the repeat.
        if (HitTest(press.origin, &target->node()) == &target->node()) press.held |= target->Hold(press.id);
    }
}

Input::Press* Input::FindPress(int64_t id) {
    const auto found = std::ranges::find(_presses, id, &Press::id);
    return found == _presses.end() ? nullptr : &*found;
}

}  // namespace tavern
