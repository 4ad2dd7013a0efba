/*
 * Sets up the particle systems for the card fireworks once, in Awake, and then fires them over
 * whichever tile turns up. The systems are children of the stage, some sorted behind the tiles and
 * some over them, and are picked by grade - 1, so a burst creates no nodes. From kQuakeGrade up,
 * the screen also flashes in the grade's colour and the stage shakes.
 */
#include "cards/card_bursts.h"

#include <fmt/format.h>

#include "cards/card_look.h"
#include "widgets/basics.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

constexpr int kConfettiGrade = 5;
constexpr int kQuakeGrade = 6;
constexpr int kBehindTiles = -1;
constexpr int kOverTiles = 2;

// One picture that swells, turns and fades.
ParticleSettings Bloom(Sprite sprite, float size, float seconds) {
    return {.sprites = {std::move(sprite)},
            .lifetime = {seconds},
            .speed = {0},
            .rotation = {0, 360},
            .spin = {50, 90},
            .size = {size},
            .startScale = 0.45f,
            .fadeOut = 0.6f};
}

void EmitOver(ParticleSystem& system, int count, const Node& tile) {
    system.Emit(count, system.node().PositionOver(tile));
}

}  // namespace

void CardBursts::Awake() {
    const auto layer = [this](int sortOrder) -> Node& {
        Node& node = _stage.AddChild("Burst");
        node.sortOrder = sortOrder;
        return node;
    };
    // Each grade's burst is larger and lasts longer than the one below it: for grade 5, i is 4, so
    // the rays are 480 in size and live 1.04 seconds.
    for (int i = 0; i < kCardGradeCount; ++i) {
        _rays[i] = &layer(kBehindTiles)
                        .Add<ParticleSystem>(
                            Bloom(fmt::format("draw/burst_{}", i + 1), 200 + 70.0f * i, 0.4f + 0.16f * i));
        _sparks[i] = &widgets::Sparkles(layer(kOverTiles), 0, 80 + 32.0f * i);
        _sparks[i]->settings.colors = {GradeColor(i + 1), GradeColor(i + 1), theme::kCream};
    }
    for (int i = 0; i < kSealCount; ++i) {
        _seals[i] = &layer(kOverTiles)
                         .Add<ParticleSystem>(
                             Bloom(fmt::format("draw/seal_{}", i + 1), 300 + 170.0f * i, 0.45f + 0.12f * i));
    }
    _confetti = &widgets::Confetti(layer(kOverTiles), 0);
    _flash = &widgets::Panel(node().AddChild("Flash").Fill(), theme::kWhite.WithAlpha(0), 0);
}

void CardBursts::EnableAnim(int grade, const Node& tile) {
    // Grade 1 turns up without a burst, and the guard keeps grade - 1 from falling below zero.
    if (grade <= 1) return;
    EmitOver(*_rays[grade - 1], 1, tile);
    // Grade 2 gives 6 sparks and grade 5 gives 27.
    EmitOver(*_sparks[grade - 1], grade * grade + 2, tile);
    // Grade 5 throws 24 pieces of confetti and grade 6 throws 48.
    if (grade >= kConfettiGrade) EmitOver(*_confetti, 24 * (grade - kConfettiGrade + 1), tile);
    if (grade < kQuakeGrade) return;

    tween::Kill(*_flash);
    tween::Fade(*_flash, 0, 0.5).From(0.45f);
    // Only the tint is replaced; the alpha belongs to the fade just started.
    _flash->color = GradeColor(grade).WithAlpha(_flash->color.a);
    // The running shake ends before the next begins, so two never move the stage at once.
    _quake.Complete();
    _quake = tween::Shake(_stage, {12, 12}, 0.45);
}

void CardBursts::OpenNewCardAnim(int circleGrade, const Node& tile) {
    // Takes 1 to kSealCount; at() throws for anything else.
    EmitOver(*_seals.at(circleGrade - 1), 1, tile);
    widgets::PlayUi(fmt::format("Grade{}", circleGrade));
}

}  // namespace tavern
