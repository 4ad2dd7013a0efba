#include "flow/safe_area.h"

#include "services/sdk_manager.h"

namespace tavern {

void SafeAreaListener::Start() {
    _changedSafe.Subscribe(*this, [this](float top, float bottom) { Apply(top, bottom); });
    Apply(SDKManager::instance->safeTop, SDKManager::instance->safeBottom);
}

void PositonAutoSwitcher::Apply(float top, float bottom) {
    const float offset = _isDown ? -bottom : top;
    node().position.y += offset - std::exchange(_beforeY, offset);
}

void ScrollAutoSwitcher::Apply(float, float bottom) {
    const float change = bottom - std::exchange(_raised, bottom);
    node().size.y -= change;
    node().position.y -= change * node().pivot.y;
}

}  // namespace tavern
