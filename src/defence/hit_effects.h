#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "amount/big_amount.h"
#include "engine/render/particle_system.h"
#include "engine/text/label.h"
#include "engine/tween.h"

namespace tavern {

class SpeechBubbles;

// A number that pops up over a guest who was hit.
class DamageText : public Component {
public:
    void Awake() override;
    void Anim(bool isBoss, std::string_view damage, Vec2 pos);
    // A further hit on the same guest: the number takes the new total and pops again where it is.
    void Grow(std::string_view damage);
    // Makes room for a newer number by shrinking away now.
    void FadeEarly();
    bool IsShown() const { return _pop.IsPlaying() || _fade.IsPlaying(); }
    bool IsFading() const { return _fade.IsPlaying(); }
    // The whole of its rise, on the field.
    Rect Footprint() const;

private:
    Node* _number = nullptr;
    Label* _selfText = nullptr;
    Tween _pop;
    Tween _rise;
    Tween _fade;
    Vec2 _size;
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
    // Hits on one guest add up in one number while it shows; `guest` tells them apart.
    void Play(int index, Vec2 pos, std::string_view chaName, bool isBoss, const Node& guest,
              const BigAmount& atk);

    // Numbers keep off the balloon that is showing, and below the day's bars.
    const SpeechBubbles* speech = nullptr;
    std::array<const Node*, 2> overhead{};

private:
    struct Slot {
        ParticleSystem* glow;
        ParticleSystem* ring;
        ParticleSystem* stars;
    };
    // Whose number each of the ring shows, and how much it has added up.
    struct Tally {
        const Node* guest = nullptr;
        Vec2 feet;
        BigAmount total;
        std::uint64_t poppedAt = 0;
    };

    float Ceiling() const;
    Vec2 FreePlace(Vec2 pos, size_t self) const;
    void FadeOldest();

    // From a plain hit to a great overkill.
    std::array<Slot, 3> _slots{};
    // Few enough to be read when a full house throws in fever.
    std::array<DamageText*, 8> _damageText{};
    std::array<Tally, 8> _tally{};
    size_t _damageCount = 0;
    std::uint64_t _pops = 0;
};

}  // namespace tavern
