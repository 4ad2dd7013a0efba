/*
 * Drives the moving backdrop: Start sets the flag swaying for good, Update scrolls the cloud
 * tiles, and SetNight switches the night layers and the cloud tint. BuildBackdrop fills in the
 * pointers, which must be set before Start runs.
 */
#include "defence/bg_animate.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/tween.h"
#include "flow/main_screen.h"
#include "state/data_manager.h"

namespace tavern {
namespace {

constexpr float kSwayDegrees = 15;
constexpr double kSwaySeconds = 1.5;
// World units a second.
constexpr float kCalmWind = 0.15f;
constexpr float kWindPerFeverStep = 4;
constexpr Color kNightClouds = Color::Hex(0x8f9ad8, 0.6f);

}  // namespace

void BgAnimate::Start() {
    tween::Rotate(*jumakObj, kSwayDegrees, kSwaySeconds)
        .SetEase(Ease::inOutCubic)
        .SetLoops(kForever, Loop::yoyo);
}

void BgAnimate::Update() {
    // A feverSpeed of 1 gives 0, so the calm wind applies; 1.5 gives 0.5 * 4 = 2.
    const float wind = std::max(kCalmWind, (DataManager::instance->feverSpeed - 1) * kWindPerFeverStep);
    const float offset = clouds->tileOffset.x - wind * kUnitsPerWorld * DeltaTime();
    // Wrapping at the tile's width keeps the offset small without a visible jump. The minimum of 1
    // keeps fmod from dividing by zero when the sprite has no width.
    clouds->tileOffset.x = std::fmod(offset, std::max(1.0f, clouds->sprite.Size().x));
}

void BgAnimate::SetNight(bool isNight) {
    for (Node* layer : nightLayers) layer->SetActive(isNight);
    clouds->color = isNight ? kNightClouds : Color{};
}

Tween IngameShopAnim::Make() {
    return tween::MoveY(node(), -0.02f * kUnitsPerWorld, 2.5)
        .SetRelative()
        .SetEase(Ease::inOutQuad)
        .SetLoops(kForever, Loop::yoyo);
}

}  // namespace tavern
