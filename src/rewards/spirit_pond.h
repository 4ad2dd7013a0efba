#pragma once

#include <functional>

#include "engine/tween.h"
#include "rewards/daily_prize.h"

namespace tavern {

class Animator;
class Image;
class Label;
class ParticleSystem;

// The show of a throw: the axe's flight, the water that trembles and glows the longer the better the throw
// was, and the Spirit who comes up with the prizes.
class SpiritPond : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Calls `onRise` at the moment the water heaves, unless the axe never lands.
    void Throw(ThrowGrade grade, std::function<void()> onRise);
    // An axe in the air is taken back; whatever the water has begun jumps to its end.
    void Skip();
    void RaiseSpirit();
    void PutAxeBack();

    static constexpr float kAxeRestScale = 3;

    Node* axe = nullptr;
    Node* pond = nullptr;
    // Darkens the meadow, so that the pond's glow stands out.
    Node* dusk = nullptr;
    Image* cover = nullptr;
    Image* ring = nullptr;
    Image* light = nullptr;
    Animator* splash = nullptr;
    ParticleSystem* splashParticle = nullptr;
    ParticleSystem* riseParticle = nullptr;
    Image* spirit = nullptr;
    Node* speech = nullptr;
    Label* speechText = nullptr;
    // For a good throw, and the last two for a perfect one.
    ParticleSystem* sparkles = nullptr;
    ParticleSystem* confetti = nullptr;
    Node* rays = nullptr;

private:
    void Calm();
    void PondAction();
    Tween BeginGlow(const char* clip, Color color, float darkness, double seconds);
    void GlowSilver();
    void GlowGold();

    ThrowGrade _grade = ThrowGrade::normal;
    std::function<void()> _onRise;
    Vec2 _axeRest;
    float _axeRestAngle = 0;
    Vec2 _pondRest;
    Tween _flight;
    Tween _heave;
    Tween _glow;
    Tween _appearance;
};

}  // namespace tavern
