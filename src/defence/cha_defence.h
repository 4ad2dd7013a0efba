#pragma once

#include <string>

#include "defence/bullet.h"
#include "engine/animator.h"
#include "engine/render/particle_system.h"

namespace tavern {

class DamageAnim;
class Enemy;

// A staff member on the field. Once hired they throw at the nearest guest in reach.
class ChaDefence : public Component {
public:
    explicit ChaDefence(std::string row) : _myName(std::move(row)) {}

    void Start() override;

    // Hidden until they are hired.
    Node* figure = nullptr;
    Animator* animator = nullptr;
    // Shown while the staff skill runs.
    Node* aura = nullptr;
    ParticleSystem* levelUpBurst = nullptr;
    DamageAnim* attackLabel = nullptr;
    // Where the food leaves their hand, on the field.
    Vec2 bulletPos;
    Pool<Bullet>* bullets = nullptr;

private:
    bool IsHired() const;
    void ShowFigure();
    void Refresh();
    void ActivateCheck(const std::string& chaName);
    BigAmount AttackPerThrow() const;
    Routine Attack();
    bool ChooseTarget();
    void StartThrow();
    float Reach(Vec2 aim) const;
    float FlightSeconds(Vec2 aim) const;
    Vec2 Aim() const;
    void InitBullet();

    std::string _myName;
    AnimationClip _idle;
    AnimationClip _throw;
    Sprite _food;
    RoutineHandle _attack;
    const Enemy* _target = nullptr;
    Vec2 _enemyPos;
    // What the throw under way has still to release.
    size_t _foodInHand = 0;
};

// Owns the food that all the staff throw.
class BulletPool : public Component {
public:
    Pool<Bullet> pool{[this]() -> Bullet& { return Bullet::Build(node(), pool); }};
};

}  // namespace tavern
