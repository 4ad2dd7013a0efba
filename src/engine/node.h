#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace tavern {

class Canvas;

// Points of a rectangle, as fractions of its size.
namespace anchor {
inline constexpr Vec2 topLeft{0, 0}, top{0.5, 0}, topRight{1, 0};
inline constexpr Vec2 left{0, 0.5}, center{0.5, 0.5}, right{1, 0.5};
inline constexpr Vec2 bottomLeft{0, 1}, bottom{0.5, 1}, bottomRight{1, 1};
}  // namespace anchor

// A named rectangle in the scene's tree, and the components that give it a look and a behaviour.
//
// Its anchors are fractions of the parent's rectangle. Where they coincide, `size` is its size; where they
// differ, it stretches with the parent and `size` is added. `position` is the offset of its pivot from the
// anchor. A new node is an empty point in the middle of its parent.
class Node final : public Tracked {
public:
    explicit Node(std::string name);
    ~Node();

    std::string name;
    std::string tag;
    Vec2 position;
    Vec2 size;
    Vec2 scale{1, 1};
    float rotation = 0;
    Vec2 anchorMin = anchor::center;
    Vec2 anchorMax = anchor::center;
    Vec2 pivot = anchor::center;
    // Multiplies the opacity of the whole subtree.
    float alpha = 1;
    // Siblings are drawn by this, then in the order they were added.
    int sortOrder = 0;
    // Off: the subtree is neither drawn nor touched, but goes on running.
    bool visible = true;
    // The subtree is drawn and touched only inside this rectangle.
    bool clips = false;

    // Placing. These keep the pivot in the middle unless told otherwise, so that scaling looks right.
    Node& At(Vec2 offset);
    Node& Sized(Vec2 newSize);
    // Sets the given corner or side of a box against the same one of the parent, moved by `offset`.
    Node& Pin(Vec2 point, Vec2 offset, Vec2 newSize);
    // Measured from the parent's top left corner.
    Node& Box(float x, float y, float w, float h);
    Node& Fill(Insets margins = {});
    Node& Fill(float margin);
    // As wide as the parent less the margins, at a distance from its top or its bottom.
    Node& Top(float y, float height, float left = 0, float right = 0);
    Node& Bottom(float y, float height, float left = 0, float right = 0);
    // Moves the pivot and leaves the rectangle where it is.
    Node& Pivot(Vec2 point);
    Node& Hidden();

    // Geometry. Local coordinates have their origin at the pivot.
    Vec2 Size() const;
    Rect LocalRect() const;
    Rect LocalRect(Vec2 parentSize) const;
    Affine ToParent(const Rect& parentRect) const;
    Affine ToCanvas() const;
    Affine ToScreen() const;
    Vec2 CanvasPosition() const { return ToCanvas().origin; }
    Vec2 ScreenPosition() const { return ToScreen().origin; }
    Rect ScreenRect() const { return ToScreen().Bounds(LocalRect()); }
    // The `position` that would put this node's pivot on a pixel, or on another node of any canvas.
    Vec2 PositionAt(Vec2 pixel) const;
    Vec2 PositionOver(const Node& other) const { return PositionAt(other.ScreenPosition()); }

    // The tree.
    Node& AddChild(std::string childName);
    Node* parent() const { return _parent; }
    // Destroyed children stay in the list, inactive, until the end of the frame.
    const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
    // Goes up whenever a child is added, removed, moved, shown or hidden.
    unsigned childrenRevision() const { return _childrenRevision; }
    // By names from here down, as in "Row/Buy"; null when there is none.
    Node* Find(std::string_view path) const;
    std::string Path() const;
    void SetParent(Node& newParent);
    void SetSiblingIndex(size_t index);
    void BringToFront() { SetSiblingIndex(_parent->_children.size()); }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _active; }
    void SetActive(bool active);
    // Creates and enables, now, what was added to this active subtree since it became active.
    Node& Wake();
    // Disables and tears down the subtree at once; its memory is freed at the end of the frame.
    void Destroy();
    void DestroyChildren();

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        using Inherited = void (Component::*)();
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *owned;
        constexpr bool noFixed = requires {
            requires std::same_as<decltype(&T::FixedUpdate), Inherited>;
        };
        constexpr bool noFrame = requires {
            requires std::same_as<decltype(&T::Update), Inherited>;
        };
        constexpr bool noLate = requires {
            requires std::same_as<decltype(&T::LateUpdate), Inherited>;
        };
        Attach(std::move(owned), !noFixed, !noFrame, !noLate);
        return added;
    }

    // The first component that is a T, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    const std::vector<Graphic*>& graphics() const { return _graphics; }
    // The canvas on this very node, if it has one.
    Canvas* canvas() const { return _canvas; }

    static int LiveCount();

private:
    friend class Canvas;
    friend class Engine;
    friend class Graphic;

    void Attach(std::unique_ptr<Component> component, bool fixedStep, bool frameStep, bool lateStep);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void MarkActive(bool active, std::vector<Component*>& affected);
    void CollectActive(std::vector<Component*>& found) const;
    void Teardown();

    Node* _parent = nullptr;
    Canvas* _canvas = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<Graphic*> _graphics;
    unsigned _childrenRevision = 0;
    bool _activeSelf = true;
    bool _active = false;
    bool _destroyed = false;
};

}  // namespace tavern
