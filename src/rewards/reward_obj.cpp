/*
 * Flies a gift across the battlefield and starts over after each flight. OnEnable begins a flight
 * with an endless bobbing tween and a timer, and Update carries the node sideways. A flight ends
 * in DestroySelf, whether by a tap, by the timer or by the ad start event, and DestroySelf asks
 * the hub for the next one.
 */
#include "rewards/reward_obj.h"

#include "engine/engine.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "flow/tuto_finger.h"
#include "state/data_manager.h"

namespace tavern {
namespace {

// Over kLifeSeconds this makes 0.6 * 16 = 9.6 world units, so a change to either number also moves
// the place where an uncaught gift vanishes.
constexpr float kSpeed = 0.6f * kUnitsPerWorld;
constexpr float kSwoop = 160;
constexpr double kSwoopSeconds = 1.5;
constexpr double kLifeSeconds = 16;

}  // namespace

void RewardObj::OnEnable() {
    DataManager::rewardAdStartEvent.Subscribe(WhileEnabled(), [this] { DestroySelf(); });
    _move = tween::MoveY(*body, kSwoop, kSwoopSeconds)
                .From(0)
                .SetEase(Ease::inOutCubic)
                .SetLoops(kForever, Loop::yoyo);
    if (DataManager::instance->ach_touchRewardAd == 0) {
        GameManager::instance->tutoFinger->StartFinger(*tutoPos, false, 0);
    }
    Invoke(kLifeSeconds, [this] { DestroySelf(); });
}

void RewardObj::Update() {
    node().position.x += kSpeed * DeltaTime();
}

void RewardObj::CallRewardPopup() {
    DataManager::RewardAdDoneEventStart();
    PopupHandler::instance->OpenPopup("RewardAD");
    DestroySelf();
}

// Ends the flight but keeps the object, which is only switched off to be shown again. The endless
// tween and the timer are stopped first, since a timer left running could cut the next flight
// short.
void RewardObj::DestroySelf() {
    GameManager& hub = *GameManager::instance;
    if (hub.tutoFinger->IsOn()) hub.tutoFinger->EndFinger();
    _move.Kill();
    CancelInvokes();
    node().SetActive(false);
    hub.SpawnRewardObj();
}

}  // namespace tavern
