#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/touchable.h"

namespace tavern {

enum class Axis { vertical, horizontal };

// Its node is the window onto a longer child, content(), which is dragged, flung and wheeled along one axis.
// Give the content its length with SetLength, or with a Stack that fits. The content's position may also be
// set or tweened from outside; it is zero at the start and negative further on.
class ScrollView : public Touchable {
public:
    explicit ScrollView(Axis axis = Axis::vertical) : _axis(axis) {}

    // After being enabled, and whenever the offset, a size or the content's children have changed.
    Event<> onScroll;

    Axis axis() const { return _axis; }
    Node& content() const { return *_content; }
    void SetLength(float length) { Along(_content->size) = length; }

    // How far the view is from the start. It is outside 0 to MaxOffset while an end is being stretched.
    float Offset() const { return -Along(_content->position); }
    float MaxOffset() const;
    // Jumps. An offset beyond an end springs back.
    void SetOffset(float offset);
    // 0 at the start (the top or the left) and 1 at the end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    // Glides to an offset, or until a node of the content is in the middle.
    void ScrollTo(float offset);
    void ScrollTo(const Node& row);
    void StopMovement();
    bool IsMoving() const;

    // For a node of the content, shown or not.
    bool IsInView(const Node& row) const;
    // Tells `report` whether `row` is in view: at the first look, then at every change, while the row lives.
    void Watch(Node& row, std::function<void(bool inView)> report);
    // Keeps `body` active only while `slot` is in view, so that it does no work out of sight. The slot stays
    // active and holds its place in a Stack.
    void Cull(Node& slot, Node& body);

    void OnEnable() override;
    void Start() override { NoticeChanges(); }
    void LateUpdate() override;
    void OnDisable() override;

protected:
    void OnAdded() override;
    // Just before onScroll.
    virtual void OnViewChanged() {}
    float ViewLength() const;

    void OnPressInside() override { StopMovement(); }
    bool TakesDrag(Vec2 direction) const override;
    void OnDragBegin() override;
    void OnDrag(Vec2 from, Vec2 to) override;
    void OnDragEnd() override { _dragging = false; }
    bool TakeWheel(float notches) override;

private:
    struct Watcher {
        Handle<Node> row;
        std::function<void(bool)> report;
        std::optional<bool> inView;
    };
    // Everything that decides what is in view.
    struct View {
        float offset = 0;
        Vec2 size;
        Vec2 contentSize;
        unsigned revision = 0;

        bool operator==(const View&) const = default;
    };

    float& Along(Vec2& v) const { return _axis == Axis::vertical ? v.y : v.x; }
    float Along(const Vec2& v) const { return _axis == Axis::vertical ? v.y : v.x; }
    float Overshoot(float offset) const;
    Rect RectInView(const Node& row) const;
    void MoveTo(float offset);
    void Glide(float seconds);
    void Coast(float seconds);
    void RefreshLayout();
    void NoticeChanges();

    Axis _axis;
    Node* _content = nullptr;
    std::vector<Watcher> _watchers;
    std::optional<View> _seen;
    std::optional<float> _destination;
    float _velocity = 0;
    // The last offset set here; any other was set from outside.
    float _ownOffset = 0;
    // Where the finger would have put the content if the ends did not resist, and how far it did this frame.
    float _pulledOffset = 0;
    float _pulledThisFrame = 0;
    double _lastFrameTime = 0;
    bool _dragging = false;
};

}  // namespace tavern
