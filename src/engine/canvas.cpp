/*
 * Keeps one program-wide list of canvases and works out how each maps its units to screen pixels.
 * Viewport gives the pixel rectangle, PixelsPerUnit derives the scale from it, and Size and
 * ToScreen build on both.
 */
#include "engine/canvas.h"

#include <algorithm>

#include "engine/engine.h"

namespace tavern {
namespace {

std::vector<Canvas*> canvases;

}  // namespace

Rect Camera::PixelRect() const {
    const Vec2 screen = Engine::Current().screen().size;
    const auto pixel = [&](Vec2 fraction) {
        // Rounding corners rather than sizes makes viewports that share an edge meet on one pixel:
        // on a screen 101 wide, 0.5 becomes 51 for both.
        return Vec2{std::round(fraction.x * screen.x), std::round(fraction.y * screen.y)};
    };
    return Rect::Between(pixel(viewport.Min()), pixel(viewport.Max()));
}

void Canvas::OnAdded() {
    node()._canvas = this;
    canvases.push_back(this);
}

Canvas::~Canvas() {
    std::erase(canvases, this);
}

Rect Canvas::Viewport() const {
    return camera ? camera->PixelRect() : Rect::Between({}, Engine::Current().screen().size);
}

float Canvas::PixelsPerUnit() const {
    const Rect viewport = Viewport();
    if (space == Space::world && camera) return viewport.h / (2 * camera->orthographicSize);
    // The smaller ratio lets the whole reference fit: a 1280 by 1136 viewport gives min(2, 1) = 1.
    return std::min(viewport.w / reference.x, viewport.h / reference.y);
}

Vec2 Canvas::Size() const {
    const float pixels = PixelsPerUnit();
    return space == Space::world || pixels <= 0 ? Vec2{} : Viewport().Size() / pixels;
}

Affine Canvas::ToScreen() const {
    const float pixels = PixelsPerUnit();
    const Vec2 focus = space == Space::world && camera ? camera->node().position : Vec2{};
    return Affine::Of(Viewport().Center() - focus * pixels, {pixels, pixels});
}

std::vector<Canvas*> Canvas::Shown() {
    std::vector<Canvas*> shown;
    for (Canvas* canvas : canvases) {
        const bool cameraOn = !canvas->camera || canvas->camera->enabled();
        if (canvas->IsRunning() && canvas->node().visible && cameraOn) shown.push_back(canvas);
    }
    // Stable, so canvases of equal order stay in the order they were added.
    std::ranges::stable_sort(shown, {}, &Canvas::order);
    return shown;
}

}  // namespace tavern
