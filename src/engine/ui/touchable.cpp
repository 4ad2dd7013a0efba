/*
 * Tracks which pointers press a control and raises its events, keeping each onUp paired with an
 * earlier onDown.
 */
#include "engine/ui/touchable.h"

#include <algorithm>

namespace tavern {

bool Touchable::Covers(Vec2 pixel) const {
    const Affine toScreen = node().ToScreen();
    // A node scaled to nothing has no inverse transform, so it cannot be hit.
    return toScreen.Determinant() != 0 &&
           node().LocalRect().Grown(touchMargin).Contains(toScreen.Inverse().Apply(pixel));
}

void Touchable::Click() {
    if (interactable && IsRunning()) onClick.Raise();
}

void Touchable::Press(int64_t pointer, Vec2 pixel) {
    if (!interactable || !IsRunning()) return;
    _pointers.push_back(pointer);
    _pressPixel = pixel;
    onDown.Raise();
}

bool Touchable::Release(int64_t pointer) {
    // Erases nothing if Press had refused this pointer. `interactable` is not asked, so a control
    // switched off during a press still raises onUp.
    if (std::erase(_pointers, pointer) == 0) return false;
    onUp.Raise();
    return true;
}

bool Touchable::Hold(int64_t pointer) {
    if (!interactable || !onHold.HasListeners() || std::ranges::count(_pointers, pointer) == 0) return false;
    onHold.Raise();
    return true;
}

}  // namespace tavern
