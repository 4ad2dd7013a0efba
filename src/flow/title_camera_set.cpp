/*
 * Fits the title's camera to the screen at the start and on each change of size, then stores the
 * safe margins in SDKManager and raises them to the subscribers of changedSafe.
 */
#include "flow/title_camera_set.h"

#include "engine/engine.h"
#include "flow/screen_fit.h"
#include "services/sdk_manager.h"

namespace tavern {

void TitleCameraSet::Start() {
    ChangeCamera();
    Engine::Current().screenChanged.Subscribe(*this, [this] { ChangeCamera(); });
}

void TitleCameraSet::ChangeCamera() {
    const Screen& screen = Engine::Current().screen();
    _mainCamera.viewport = BarredViewport(screen);
    const SafeMargins margins = SafeMarginsOf(screen);
    SetWebSafeArea(margins.top, margins.bottom);
}

void TitleCameraSet::SetWebSafeArea(float top, float bottom) {
    SDKManager::instance->safeTop = top;
    SDKManager::instance->safeBottom = bottom;
    changedSafe.Raise(top, bottom);
}

void TitleCameraSet::OffCamera() {
    // Later size changes no longer reach ChangeCamera, though SetWebSafeArea can still be called
    // directly.
    Engine::Current().screenChanged.Unsubscribe(*this);
}

}  // namespace tavern
