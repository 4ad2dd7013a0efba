#pragma once

#include "engine/canvas.h"
#include "engine/event.h"

namespace tavern {

// Keeps the title's view no wider than 3:4 and announces the margins of the safe area.
class TitleCameraSet : public Component {
public:
    explicit TitleCameraSet(Camera& camera) : _mainCamera(camera) {}

    void Start() override;
    void ChangeCamera();
    // For a host that knows the margins better than the screen does.
    static void SetWebSafeArea(float top, float bottom);
    // Stops following the screen's size.
    void OffCamera();

    // The top and the bottom margin, in interface units.
    static inline Event<float, float> changedSafe;

private:
    Camera& _mainCamera;
};

}  // namespace tavern
