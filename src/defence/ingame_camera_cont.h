#pragma once

#include "engine/canvas.h"
#include "engine/tween.h"

namespace tavern {

// Fits both cameras to the window, and plays the battle camera's short moves.
class IngameCameraCont : public Component {
public:
    IngameCameraCont(Camera& game, Camera& ui) : _gameCamera(game), _uiCamera(ui) {}

    // Raised after every fit, with `ScreenRate` and with the safe-area margins.
    static inline Event<float> changedCamera;
    static inline Event<float, float> changedSafe;

    void Awake() override;
    void Start() override { ChangeCamera(); }

    void ChangeCamera();
    // Zooms in on a place and comes back. Both are in world units: `x` from the middle of the screen, and
    // `lift` up from where the camera rests.
    void SetMove(float x, float lift);
    // A slightly wider view, for the profile card.
    void SetProfileCamera(bool isOn);

    // Height over width of what is shown.
    float ScreenRate = 0;

private:
    void FitCameras();
    void AnnounceSafeArea();
    void StopMove();

    Camera& _gameCamera;
    Camera& _uiCamera;
    Vec2 _gameCameraPos;
    float _baseCameraSize = 0;
    Tween _move;
    bool _isMoving = false;
    bool _isProfileMode = false;
};

}  // namespace tavern
