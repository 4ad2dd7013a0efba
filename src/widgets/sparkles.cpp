/*
 * Hangs effects on a node that the caller supplies: two particle bursts that differ in their
 * settings, and a tinted picture with a spinning component.
 */
#include "widgets/sparkles.h"

#include "widgets/basics.h"
#include "widgets/motions.h"

namespace tavern::widgets {

ParticleSystem& Sparkles(Node& node, int count, float reach) {
    // The speeds are multiplied by the drag to make `reach` a distance: under drag proportional to
    // speed, a particle covers at most speed / drag. A reach of 110 gives speeds of 176 to 440,
    // and so flights of 44 to 110.
    constexpr float kDrag = 4;
    return node.Add<ParticleSystem>(ParticleSettings{
        .sprites = {"fx/sparkle", "fx/star"},
        .burst = count,
        .lifetime = {0.45f, 0.8f},
        .speed = {reach * kDrag * 0.4f, reach * kDrag},
        .drag = kDrag,
        .rotation = {0, 90},
        .spin = {-180, 180},
        .size = {16, 34},
        .endScale = 0.3f,
        .colors = {theme::kLantern, theme::kCream, theme::kAmber},
    });
}

ParticleSystem& Confetti(Node& node, int count) {
    // Y grows downwards, so the angles from -160 to -20 point up and the positive gravity pulls
    // down.
    return node.Add<ParticleSystem>(ParticleSettings{
        .sprites = {"fx/confetti"},
        .burst = count,
        .lifetime = {1.1f, 1.8f},
        .speed = {300, 820},
        .angle = {-160, -20},
        .gravity = {0, 620},
        .drag = 2.2f,
        .rotation = {0, 360},
        .spin = {-420, 420},
        .size = {16, 28},
        .colors = {theme::kLantern, theme::kEmphasis, theme::kIncome, theme::kJade, theme::kCream},
    });
}

void Rays(Node& node, Color color) {
    Picture(node, "fx/rays").color = color;
    node.Add<SpinEffect>();
}

}  // namespace tavern::widgets
