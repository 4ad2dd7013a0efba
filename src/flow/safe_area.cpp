/*
 * Keeps nodes clear of the screen's margins, applying the known ones at the start and then each
 * announced change. Both kinds of node remember what they last applied and move by the difference,
 * so repeated announcements do not add up.
 */
#include "flow/safe_area.h"

#include "engine/canvas.h"
#include "services/sdk_manager.h"

namespace tavern {

void SafeAreaListener::Start() {
    _changedSafe.Subscribe(*this, [this](float top, float bottom) { Follow(top, bottom); });
    Follow(SDKManager::instance->safeTop, SDKManager::instance->safeBottom);
}

// The margins are for a canvas of the reference height, and a tall screen's is taller.
void SafeAreaListener::Follow(float top, float bottom) {
    const Canvas& canvas = *node().GetInParents<Canvas>();
    const float stretch = canvas.Size().y / canvas.reference.y;
    Apply(top * stretch, bottom * stretch);
}

void PositonAutoSwitcher::Apply(float top, float bottom) {
    const float offset = _isDown ? -bottom : top;
    // Going from a margin of 40 to one of 60 moves the node by 20.
    node().position.y += offset - std::exchange(_beforeY, offset);
}

void ScrollAutoSwitcher::Apply(float, float bottom) {
    const float change = bottom - std::exchange(_raised, bottom);
    node().size.y -= change;
    // Shrinking by 30 with a pivot of 0.5 moves the node up 15, which leaves its upper edge in
    // place.
    node().position.y -= change * node().pivot.y;
}

}  // namespace tavern
