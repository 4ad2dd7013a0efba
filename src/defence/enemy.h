#pragma once

#include <string>

#include "amount/big_amount.h"
#include "defence/enemy_info.h"
#include "engine/tween.h"

namespace tavern {

// One pooled guest. It walks to the wall, queues in its lane, and leaves happy once its appetite is gone.
class Enemy : public Component {
public:
    enum class SelfState { Move, Stop, Wall, Dead };

    // Builds a hidden one among `actors`.
    static Enemy& Build(Node& actors);

    void Awake() override;
    void Update() override;

    // Sends it on its way from the right edge. `info` must outlive the visit.
    void Enter(const EnemyInfo& info, int lane, const BigAmount& hp);
    // A hit by the staff member `chaName`.
    void Damaged(const BigAmount& atkCount, const std::string& chaName);
    // Takes it off the field without counting it as served.
    void Suicide();

    SelfState state() const { return _selfState; }
    bool isDead() const { return _selfState == SelfState::Dead; }
    // It has come within the staff's reach.
    bool isTargetOn() const { return _isTargetOn; }
    bool isBoss() const { return _info->isBoss; }
    int lane() const { return _lane; }
    const BigAmount& nowHp() const { return _nowHp; }
    // What a throw has to touch.
    Rect Body() const;
    // How far it will walk in `seconds` at the pace it has kept of late; nothing while it waits.
    float WalkIn(float seconds) const;

private:
    void SetState(SelfState state);
    void KeepPace();
    float HalfWidth() const;
    float QueueEnd() const;
    void Advance(float distance);
    void StrikeWhenDue();
    int OverkillIndex(const BigAmount& atkCount) const;
    void UpdateGauge();
    void Dead();
    void LeaveField();
    void ReturnToPool();

    Image* _selfSprite = nullptr;
    Animator* _animator = nullptr;
    Node* _hpGauge = nullptr;
    Node* _newGauge = nullptr;
    Image* _deadIcon = nullptr;
    Tween _tweenHit;
    Tween _deadAnim;

    const EnemyInfo* _info = nullptr;
    SelfState _selfState = SelfState::Dead;
    int _lane = 0;
    bool _isTargetOn = false;
    float _untilBlow = 0;
    // Units a second to the left, and where it was at the last frame.
    float _pace = 0;
    float _lastX = 0;
    BigAmount _maxHp;
    BigAmount _nowHp;
};

}  // namespace tavern
