#pragma once

#include <array>
#include <string_view>

#include "amount/big_amount.h"
#include "engine/render/particle_system.h"
#include "engine/text/label.h"
#include "engine/tween.h"

namespace tavern {

// A number that pops up over a guest who was hit.
class DamageText : public Component {
public:
    void Awake() override;
    void Anim(bool isBoss, std::string_view damage, Vec2 pos);
    bool IsShown() const { return _move.IsPlaying(); }

private:
    Label* _selfText = nullptr;
    Tween _move;
};

// The new serving power that rises over a staff member who has gained a level.
class DamageAnim : public Component {
public:
    void Awake() override;
    void Show(const BigAmount& atk);

private:
    Label* _damage = nullptr;
    Tween _move;
};

// What a hit looks like. Its particles and its ring of numbers are made once and used in turn.
class HitEffects : public Component {
public:
    void Awake() override;
    // `index` is the overkill index and `pos` the guest's feet.
    void Play(int index, Vec2 pos, std::string_view chaName, bool isBoss, std::string_view damage);

private:
    struct Slot {
        ParticleSystem* glow;
        ParticleSystem* ring;
        ParticleSystem* stars;
    };

    // From a plain hit to a great overkill.
    std::array<Slot, 3> _slots{};
    // Few enough to be read when a full house throws in fever.
    std::array<DamageText*, 8> _damageText{};
    size_t _damageCount = 0;
};

}  // namespace tavern
