#pragma once

#include "engine/node.h"

namespace tavern {

// The window's drawing surface, in pixels.
struct Screen {
    Vec2 size{640, 1136};
    // What notches and system bars cover.
    Insets unsafe;

    float Aspect() const { return size.x / size.y; }
    Rect SafeArea() const {
        return Rect::Between({unsafe.left, unsafe.top}, size - Vec2{unsafe.right, unsafe.bottom});
    }
    bool operator==(const Screen&) const = default;
};

// An orthographic view, centred on its node's position, onto a part of the screen.
class Camera : public Component {
public:
    // Fractions of the screen, from its top left corner.
    Rect viewport{0, 0, 1, 1};
    // Half the height that is seen, in the units of a world canvas.
    float orthographicSize = 5;

    Rect PixelRect() const;
};

// The root of a tree that is drawn and touched. Canvases do not nest; a disabled one is switched off while
// everything in it goes on running.
class Canvas : public Component {
public:
    enum class Space {
        // The node covers the viewport, scaled so that `reference` just fits into it.
        overlay,
        // The node is a point, the origin of a world that the camera looks at.
        world,
    };

    Space space = Space::overlay;
    Vec2 reference{640, 1136};
    // Higher is drawn later and touched first.
    int order = 0;
    // Without one, the canvas has the whole screen.
    Handle<Camera> camera;

    ~Canvas() override;

    // In pixels; nothing is drawn or touched outside it.
    Rect Viewport() const;
    float PixelsPerUnit() const;
    Vec2 Size() const;
    Affine ToScreen() const;

    // The canvases that are switched on, from the back to the front.
    static std::vector<Canvas*> Shown();

protected:
    void OnAdded() override;
};

}  // namespace tavern
