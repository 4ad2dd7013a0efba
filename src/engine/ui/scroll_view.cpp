/*
 * Scrolls a content node beneath a clipping window. Touch and wheel handlers only move the content
 * or store a destination; LateUpdate then picks one motion a frame: adopt a position set from
 * outside, measure a drag's speed, glide to a destination, or coast and spring back. Each of these
 * moves ends in MoveTo, which records the offset so that outside writes can be told apart.
 * NoticeChanges closes the frame by comparing a snapshot of the view with the last one and, on a
 * difference, calling OnViewChanged, the watchers and onScroll, in that order.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "engine/ui/stack.h"

namespace tavern {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.4f;
constexpr float kEndFriction = 28;
constexpr float kSpring = 12;
constexpr float kGlide = 16;
constexpr float kVelocityMemory = 30;

// In units, and units a second.
constexpr float kRestSpeed = 12;
constexpr float kRestDistance = 0.25f;
constexpr float kWheelStep = 110;
// The share of the finger's travel that a stretched end gives at first.
constexpr float kStretch = 0.5f;

// The share left after a time. Shares multiply, so two frames of 1/120 s leave as much as one of
// 1/60 s, and motion does not depend on the frame rate.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

// Anchors and pivot sit at the start edge, so a new length grows the content away from the start
// and leaves the offset as it was.
void ScrollView::OnAdded() {
    node().clips = true;
    _content = &node().AddChild("Content");
    const bool vertical = _axis == Axis::vertical;
    _content->anchorMin = anchor::topLeft;
    _content->anchorMax = vertical ? anchor::topRight : anchor::bottomLeft;
    _content->pivot = vertical ? anchor::top : anchor::left;
}

// The clock restarts so that time spent disabled does not count as one long frame. Forgetting the
// last view makes the next look report even if nothing moved.
void ScrollView::OnEnable() {
    _lastFrameTime = Engine::Current().realTime();
    _seen.reset();
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

float ScrollView::ViewLength() const {
    return Along(node().Size());
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, Along(_content->size) - ViewLength());
}

// Signed distance past an end: with a MaxOffset of 500, 530 gives 30, -20 gives -20 and 200 gives
// 0.
float ScrollView::Overshoot(float offset) const {
    return offset - std::clamp(offset, 0.0f, MaxOffset());
}

void ScrollView::MoveTo(float offset) {
    Along(_content->position) = -offset;
    _ownOffset = offset;
}

void ScrollView::SetOffset(float offset) {
    StopMovement();
    MoveTo(offset);
    // A drag may still be under way, since StopMovement leaves _dragging alone; its next pull has
    // to start from here.
    _pulledOffset = offset;
}

float ScrollView::NormalizedPosition() const {
    return MaxOffset() > 0 ? Clamp01(Offset() / MaxOffset()) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    RefreshLayout();
    SetOffset(Clamp01(position) * MaxOffset());
}

void ScrollView::ScrollTo(float offset) {
    // Stays in place but drops the velocity and any earlier glide. It has to come first, because
    // it clears _destination too.
    SetOffset(Offset());
    _destination = offset;
}

void ScrollView::ScrollTo(const Node& row) {
    RefreshLayout();
    ScrollTo(Offset() + Along(RectInView(row).Center() - node().LocalRect().Center()));
}

void ScrollView::StopMovement() {
    _velocity = 0;
    _destination.reset();
}

// A stretched end counts as moving even without velocity; otherwise Coast would not run and the
// end would stay stretched.
bool ScrollView::IsMoving() const {
    return _dragging || _destination || _velocity != 0 || Overshoot(Offset()) != 0;
}

// Through the parents rather than the screen, so that it holds while a page pops in from no size at all.
Rect ScrollView::RectInView(const Node& row) const {
    Affine toView;
    for (const Node* step = &row; step != &node() && step->parent(); step = step->parent()) {
        toView = step->ToParent(step->parent()->LocalRect()) * toView;
    }
    return toView.Bounds(row.LocalRect());
}

bool ScrollView::IsInView(const Node& row) const {
    return RectInView(row).Overlaps(node().LocalRect());
}

void ScrollView::Watch(Node& row, std::function<void(bool)> report) {
    _watchers.push_back({row, std::move(report)});
    // Forces a full look at the next NoticeChanges, so the new row gets its first report even in a
    // still list.
    _seen.reset();
}

void ScrollView::Cull(Node& slot, Node& body) {
    // The handle lets the body be destroyed before the slot without leaving a dangling reference
    // in the watcher.
    Watch(slot, [body = Handle<Node>(body)](bool inView) {
        if (body) body->SetActive(inView);
    });
}

// The drag goes this way when its part along the axis is at least as long as the part across. For
// a vertical list, (3, 4) gives 32 >= 25 and is taken, while (4, 3) gives 18 and is left to an
// outer list.
bool ScrollView::TakesDrag(Vec2 direction) const {
    // A list inside another leaves it the drags that go its way; a list on its own takes them all.
    const bool goesMyWay =
        2 * Along(direction * direction) >= direction.x * direction.x + direction.y * direction.y;
    return goesMyWay || !node().parent()->GetInParents<ScrollView>();
}

void ScrollView::OnDragBegin() {
    StopMovement();
    _dragging = true;
    // The inverse of the stretch in OnDrag, so that catching a stretched end does not move it.
    const float over = Overshoot(Offset());
    // In a view of 400, an end stretched by 80 leaves a room of 0.8 and a pull of 80 / 0.4 = 200,
    // which OnDrag turns back into 80. The floor of 0.1 keeps the division finite when the stretch
    // nears the view's length.
    const float room = std::max(1 - std::abs(over) / std::max(ViewLength(), 1.0f), 0.1f);
    _pulledOffset = Offset() - over + over / (kStretch * room);
}

void ScrollView::OnDrag(Vec2 from, Vec2 to) {
    if (!_dragging) return;
    const float pull = Along(ToLocal(from) - ToLocal(to));
    _pulledOffset += pull;
    _pulledThisFrame += pull;
    const float over = Overshoot(_pulledOffset);
    // The resistance grows with the pull, so the stretch approaches the view's length without
    // reaching it: in a view of 400, a pull of 200 past the end gives 80 and one of 400 gives
    // about 133.
    const float given = over * kStretch / (1 + std::abs(over) * kStretch / std::max(ViewLength(), 1.0f));
    MoveTo(_pulledOffset - over + given);
}

bool ScrollView::TakeWheel(float notches) {
    if (MaxOffset() <= 0 || _dragging) return false;
    // Notches add to a glide already under way: two quick ones of -1 from 0 aim at 110, then 220,
    // wherever the glide has got to.
    ScrollTo(std::clamp(_destination.value_or(Offset()) - notches * kWheelStep, 0.0f, MaxOffset()));
    return true;
}

void ScrollView::LateUpdate() {
    const double now = Engine::Current().realTime();
    const auto seconds = static_cast<float>(now - std::exchange(_lastFrameTime, now));
    // Taken whichever branch follows, so that an old pull cannot leak into a later frame's
    // velocity.
    const float pulled = std::exchange(_pulledThisFrame, 0);
    RefreshLayout();

    if (Offset() != _ownOffset) {
        SetOffset(Offset());
    } else if (_dragging || pulled != 0) {
        // A running average: at 60 frames a second the old velocity keeps about 61% of the weight.
        // A finger that rests before lifting feeds in zeros, so the list is not flung.
        if (seconds > 0) _velocity = Lerp(pulled / seconds, _velocity, Decay(kVelocityMemory, seconds));
    } else if (_destination) {
        Glide(seconds);
    } else if (IsMoving()) {
        Coast(seconds);
    }
    NoticeChanges();
}

void ScrollView::Glide(float seconds) {
    // Clamped anew each frame, since the content's length may change during the glide.
    const float destination = std::clamp(*_destination, 0.0f, MaxOffset());
    const float left = (Offset() - destination) * Decay(kGlide, seconds);
    if (std::abs(left) < kRestDistance) {
        SetOffset(destination);
    } else {
        MoveTo(destination + left);
    }
}

void ScrollView::Coast(float seconds) {
    const float offset = Offset() + _velocity * seconds;
    const float over = Overshoot(offset);
    _velocity *= Decay(over == 0 ? kFriction : kEndFriction, seconds);
    if (std::abs(_velocity) < kRestSpeed) _velocity = 0;

    const float left = over * Decay(kSpring, seconds);
    // Snapping exactly onto the end makes Overshoot zero, which together with a zero velocity lets
    // IsMoving become false.
    MoveTo(std::clamp(offset, 0.0f, MaxOffset()) + (std::abs(left) < kRestDistance ? 0 : left));
}

void ScrollView::RefreshLayout() {
    Stack* stack = _content->Get<Stack>();
    if (stack && stack->enabled()) stack->Refresh();
}

void ScrollView::NoticeChanges() {
    if (!_seen) RefreshLayout();
    const View view{Offset(), node().Size(), _content->size, _content->childrenRevision()};
    // Stored before any callback runs, so a change made by a callback differs from the snapshot
    // and is noticed at the next look.
    if (std::exchange(_seen, view) == view) return;

    OnViewChanged();
    std::erase_if(_watchers, [](const Watcher& watcher) { return !watcher.row; });
    // By index and with a copy of the call, since a report may add watchers.
    for (size_t i = 0; i < _watchers.size(); ++i) {
        // An earlier report in this same pass may have destroyed the row.
        if (!_watchers[i].row) continue;
        const bool inView = IsInView(*_watchers[i].row);
        if (std::exchange(_watchers[i].inView, inView) != inView) std::function(_watchers[i].report)(inView);
    }
    onScroll.Raise();
}

}  // namespace tavern
