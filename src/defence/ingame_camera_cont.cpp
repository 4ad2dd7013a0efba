/*
 * Fits the game and UI cameras to the window, and moves the game camera for short zooms and the
 * profile view. FitCameras stores the resting size and position from which the other views are
 * measured and to which a zoom returns. ChangeCamera stops any move, fits again and only then
 * raises the events, so listeners find the new values in place. Two flags make SetMove ignore
 * calls during a zoom or in profile mode.
 */
#include "defence/ingame_camera_cont.h"

#include <algorithm>

#include "engine/engine.h"
#include "flow/game_manager.h"
#include "flow/screen_fit.h"
#include "services/sdk_manager.h"

namespace tavern {
namespace {

// A window taller than 9:16 sees more of the sky.
constexpr float kTallRate = 1.775f;
constexpr float kBaseSize = 5;
// At the threshold 1.775 * 2.81 is about 4.99, so the size barely jumps where this takes over from
// the base of 5.
constexpr float kSizePerRate = 2.81f;
constexpr float kDropPerRate = 1.35f;
constexpr float kProfileWidening = 0.75f;

constexpr float kZoom = 0.8f;
constexpr double kMoveSeconds = 0.5;

// A narrow screen has further to pan before the same thing is in its middle.
float PanFactor(float screenRate) {
    // Goes from 0.98 at a rate of 1.34 or below to 1.72 at 1.775 or above; half way, at 1.5575, it
    // is 1.35.
    return 0.98f + 0.74f * Clamp01((screenRate - 1.34f) / 0.435f);
}

}  // namespace

void IngameCameraCont::Awake() {
    FitCameras();
    Engine::Current().screenChanged.Subscribe(*this, [this] {
        // A fit would undo the profile view. Leaving that view calls ChangeCamera, which makes up
        // for the skipped one.
        if (!_isProfileMode) ChangeCamera();
    });
}

void IngameCameraCont::ChangeCamera() {
    StopMove();
    FitCameras();
    changedCamera.Raise(ScreenRate);
    AnnounceSafeArea();
}

void IngameCameraCont::FitCameras() {
    const Screen& screen = Engine::Current().screen();
    ScreenRate = std::max(1 / screen.Aspect(), kWidestRate);
    _gameCamera.viewport = _uiCamera.viewport = BarredViewport(screen);

    const bool isTall = ScreenRate > kTallRate;
    // A window of 1080 by 2340 has a rate of about 2.17, which gives a size of about 6.09 and
    // raises the camera by about 0.53.
    _baseCameraSize = isTall ? ScreenRate * kSizePerRate : kBaseSize;
    _gameCameraPos = {0, isTall ? (ScreenRate - kTallRate) * kDropPerRate : 0};
    _gameCamera.orthographicSize = _baseCameraSize;
    _gameCamera.node().position = _gameCameraPos;
}

void IngameCameraCont::AnnounceSafeArea() {
    const auto [top, bottom] = SafeMarginsOf(Engine::Current().screen());
    SDKManager::instance->safeTop = top;
    SDKManager::instance->safeBottom = bottom;
    changedSafe.Raise(top, bottom);
}

void IngameCameraCont::SetMove(float x, float lift) {
    if (_isMoving || _isProfileMode) return;
    _isMoving = true;
    GameManager::instance->SetFeverBG(false);

    const auto glide = [this](Vec2 place, float size) {
        _move.Append(tween::Move(_gameCamera.node(), place, kMoveSeconds).SetEase(Ease::outQuint))
            .Join(tween::Field(*this, _gameCamera.orthographicSize, size, kMoveSeconds)
                      .SetEase(Ease::outQuint));
    };
    // The flag is cleared before the camera is back, so the return of the last move may still be
    // running here.
    _move.Kill();
    _move = tween::Sequence(*this).OnComplete([] { GameManager::instance->SetFeverBG(true); });
    glide({x * PanFactor(ScreenRate), _gameCameraPos.y - lift}, _baseCameraSize * kZoom);
    // Cleared after 0.5 s of zoom and 0.5 s of hold. The glide back lasts until 1.5 s, and a new
    // move may interrupt it.
    _move.AppendInterval(kMoveSeconds).AppendCallback([this] { _isMoving = false; });
    glide(_gameCameraPos, _baseCameraSize);
}

// A move that went on would carry the camera back to a fit that no longer holds.
void IngameCameraCont::StopMove() {
    if (!_move.IsAlive()) return;
    _move.Kill();
    // The sequence will not reach the steps that restore these two, so it is done here.
    _isMoving = false;
    GameManager::instance->SetFeverBG(true);
}

void IngameCameraCont::SetProfileCamera(bool isOn) {
    _isProfileMode = isOn;
    if (!isOn) return ChangeCamera();
    StopMove();
    // Measured from the resting size, so a repeated call does not widen the view further: 5
    // becomes 5.75 each time.
    _gameCamera.orthographicSize = _baseCameraSize + kProfileWidening;
    _gameCamera.node().position = {};
}

}  // namespace tavern
