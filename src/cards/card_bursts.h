#pragma once

#include <array>

#include "engine/render/particle_system.h"
#include "engine/tween.h"
#include "tables/content_tables.h"

namespace tavern {

// The fireworks of cards that turn up, which grow with the grade.
class CardBursts : public Component {
public:
    static constexpr int kSealCount = 3;

    // `stage` holds the tiles, and trembles for the rarest of them.
    explicit CardBursts(Node& stage) : _stage(stage) {}

    void Awake() override;

    void EnableAnim(int grade, const Node& tile);
    // A new card breaks a seal, the first, second or third.
    void OpenNewCardAnim(int circleGrade, const Node& tile);

private:
    Node& _stage;
    std::array<ParticleSystem*, kCardGradeCount> _rays{};
    std::array<ParticleSystem*, kCardGradeCount> _sparks{};
    std::array<ParticleSystem*, kSealCount> _seals{};
    ParticleSystem* _confetti = nullptr;
    Graphic* _flash = nullptr;
    Tween _quake;
};

}  // namespace tavern
