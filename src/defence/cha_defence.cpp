#include "defence/cha_defence.h"

#include <algorithm>
#include <cmath>

#include "defence/battlefield.h"
#include "defence/enemy.h"
#include "defence/enemy_generator.h"
#include "defence/hit_effects.h"
#include "flow/game_manager.h"
#include "state/data_manager.h"

namespace tavern {
namespace {

constexpr const char* kHostess = "G001";
// The twins throw one after the other, each with half the power.
constexpr const char* kTwins = "G007";
// The sun crow lobs, equally high and long whatever the distance.
constexpr const char* kLobber = "G018";
constexpr float kLobHeight = 1.4f * kUnitsPerWorld;
constexpr float kLobSeconds = 0.8f;

constexpr double kPollSeconds = 0.2;
constexpr float kRange = 10 * kUnitsPerWorld;
constexpr float kFlightSecondsPerUnit = 0.13f / kUnitsPerWorld;
constexpr float kArcPerUnit = 0.2f;
constexpr float kOvershoot = 0.08f * kUnitsPerWorld;

}  // namespace

void ChaDefence::Start() {
    DataManager::upgradeGuardianEvent.Subscribe(*this,
                                                [this](const std::string& name) { ActivateCheck(name); });
    DataManager::feverSpeedChangeEvent.Subscribe(
        *this, [this] { animator->speed = DataManager::instance->feverSpeed; });
    animator->clipEvent.Subscribe(*this, [this](const std::string&) { InitBullet(); });
    if (_myName == kHostess) {
        DataManager::goldChangeEvent.Subscribe(*this,
                                               [this] { _food = DataManager::instance->currentGold(); });
    }
    Refresh();
}

bool ChaDefence::IsHired() const {
    return DataManager::instance->Lv(DataType::guardian, _myName) > 0;
}

void ChaDefence::ShowFigure() {
    // Everyone breathes at a pace of their own, or a full house would nod in step.
    _idle = AnimationClip::Numbered("staff/" + _myName + "_idle", 2, 0.4f + node().position.x / 2000);
    _throw = AnimationClip::Numbered("staff/" + _myName + "_throw", 3, 0.1f);
    _throw.loops = false;
    _throw.next = "Idle";
    _throw.marks = {{1, "Release"}};
    if (_myName == kTwins) _throw.marks.push_back({2, "Release"});
    _food = _myName == kHostess ? DataManager::instance->currentGold() : "projectile/" + _myName;

    animator->SetClip("Idle", _idle);
    animator->SetClip("Atk", _throw);
    animator->Play("Idle");
    figure->SetActive(true);
}

void ChaDefence::Refresh() {
    if (!IsHired()) return;
    if (!figure->activeSelf()) ShowFigure();
    if (!_attack.Running()) _attack = StartRoutine(Attack());
    aura->SetActive(DataManager::instance->skillonTimer4 > 0);
}

void ChaDefence::ActivateCheck(const std::string& chaName) {
    if (chaName != kAllRows && chaName != _myName) return;
    Refresh();
    if (!IsHired() || !DataManager::instance->isSetOn) return;
    levelUpBurst->Play();
    if (chaName == _myName) attackLabel->Show(AttackPerThrow());
}

BigAmount ChaDefence::AttackPerThrow() const {
    const BigAmount atk = DataManager::instance->guardianAtk.Get(_myName);
    return _myName == kTwins ? atk / 2 : atk;
}

Routine ChaDefence::Attack() {
    const DataManager& data = *DataManager::instance;
    for (;;) {
        double wait = kPollSeconds;
        if (!GameManager::instance->hurdleProceeding && ChooseTarget()) {
            StartThrow();
            wait = data.guardianSpeed.Get(_myName, 1);
        }
        co_await Seconds(wait / data.feverSpeed);
    }
}

bool ChaDefence::ChooseTarget() {
    float nearest = kRange;
    for (const Enemy* guest : EnemyGenerator::instance->enemyList()) {
        if (!guest->isTargetOn()) continue;
        const float distance = (guest->node().position - node().position).Length();
        if (distance >= nearest) continue;
        nearest = distance;
        _target = guest;
        _enemyPos = guest->Body().Center();
    }
    return nearest < kRange;
}

void ChaDefence::StartThrow() {
    // Someone who is quicker than their own wind-up must not lose the throw by starting over.
    while (_foodInHand > 0) InitBullet();
    _foodInHand = _throw.marks.size();
    animator->SetTrigger("Atk");
}

// Someone on a cloud may be right above the guest.
float ChaDefence::Reach(Vec2 aim) const {
    const Vec2 way = aim - node().position;
    return std::max(std::abs(way.x), std::abs(way.y));
}

float ChaDefence::FlightSeconds(Vec2 aim) const {
    const float seconds = _myName == kLobber ? kLobSeconds : Reach(aim) * kFlightSecondsPerUnit;
    return seconds / DataManager::instance->feverSpeed;
}

// Where the guest will be when the food comes down. A guest who is walking is met ahead, by as much as it
// walks during the flight, and one who waits where it stands; one who is gone leaves its last place.
Vec2 ChaDefence::Aim() const {
    if (!_target || _target->isDead() || !_target->isTargetOn()) return _enemyPos;
    const Vec2 now = _target->Body().Center();
    return {now.x - _target->WalkIn(FlightSeconds(now)), now.y};
}

void ChaDefence::InitBullet() {
    --_foodInHand;
    const Vec2 aim = Aim();
    const bool isLob = _myName == kLobber;
    bullets->Take().Launch({.chaName = _myName,
                            .atkCount = AttackPerThrow(),
                            .picture = _food,
                            .from = bulletPos,
                            .to = {aim.x + kOvershoot, aim.y},
                            .height = isLob ? kLobHeight : Reach(aim) * kArcPerUnit,
                            .seconds = FlightSeconds(aim)});
}

}  // namespace tavern
