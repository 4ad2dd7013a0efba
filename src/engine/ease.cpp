/*
 * Turns time into progress, by a named easing or along a designer's keys. Eased finds the family
 * and form from the enum's numbering, so linear must stay first, the families in triples of in,
 * out and inOut, and the flash entries last.
 */
#include "engine/ease.h"

namespace tavern {
namespace {

// As 7.5625 is 2.75 squared, each arc reaches 1 where the next begins: at t = 2 / 2.75 the second
// gives 0.5 * 0.5 + 0.75 = 1.
float Bounce(float t) {
    constexpr float kGravity = 7.5625f;
    const auto arc = [t](float middle, float top) { return kGravity * (t - middle) * (t - middle) + top; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

// Each family is defined by its "in" form; the other two are that one mirrored.
float In(Ease family, float t, float overshoot) {
    switch (family) {
        case Ease::inSine: return 1 - std::cos(t * kPi / 2);
        case Ease::inQuad: return t * t;
        case Ease::inCubic: return t * t * t;
        case Ease::inQuart: return t * t * t * t;
        case Ease::inQuint: return t * t * t * t * t;
        case Ease::inExpo: return t <= 0 ? 0 : std::exp2(10 * (t - 1));
        case Ease::inCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::inBack: return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::inElastic: return -std::exp2(10 * (t - 1)) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
        case Ease::inBounce: return 1 - Bounce(1 - t);
        default: return t;
    }
}

float Flash(Ease ease, float t, float trips) {
    // Folds the trips into a zigzag: 2 trips at t = 0.75 give phase 1.5 and swing 0.5. An even
    // count ends at 0, an odd one at 1.
    const float phase = std::fmod(t * std::max(1.0f, std::round(trips)), 2.0f);
    const float swing = phase > 1 ? 2 - phase : phase;
    if (ease == Ease::flash) return swing;
    const int form = static_cast<int>(ease) - static_cast<int>(Ease::inFlash);
    return Eased(static_cast<Ease>(static_cast<int>(Ease::inQuad) + form), swing);
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
    if (ease >= Ease::inFlash) return Flash(ease, t, overshoot);
    // Keeps both ends exact; the inElastic formula would give about -0.0005 at 0.
    if (ease == Ease::linear || t <= 0 || t >= 1) return t;
    // For example, inOutQuad is 6, so its form is 5 % 3 = 2 and its family 6 - 2 = 4, inQuad.
    const int form = (static_cast<int>(ease) - 1) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return In(family, t, overshoot);
    if (form == 1) return 1 - In(family, 1 - t, overshoot);
    // Each half has half the way to swing in, so it swings harder to look the same.
    overshoot *= 1.525f;
    return t < 0.5f ? In(family, 2 * t, overshoot) / 2 : 1 - In(family, 2 - 2 * t, overshoot) / 2;
}

// Keys must be sorted by x, as the search stops at the first one not before t. Outside them the
// end values hold.
float Curve::At(float t) const {
    if (keys.empty()) return t;
    if (t <= keys.front().x) return keys.front().y;
    if (t >= keys.back().x) return keys.back().y;

    const auto chord = [this](size_t i) { return (keys[i + 1].y - keys[i].y) / (keys[i + 1].x - keys[i].x); };
    const auto slope = [&](size_t i) {
        if (i == 0 || i + 1 == keys.size()) return chord(i == 0 ? 0 : i - 1);
        const float before = chord(i - 1);
        const float after = chord(i);
        // The harmonic mean stays below twice the flatter chord, so the line cannot overshoot a
        // key: chords 1 and 3 give 1.5. Where the direction turns, the slope is 0.
        return before * after > 0 ? 2 * before * after / (before + after) : 0.0f;
    };
    size_t i = 0;
    while (keys[i + 1].x < t) ++i;
    const float span = keys[i + 1].x - keys[i].x;
    const float u = (t - keys[i].x) / span;
    // A cubic Hermite segment: the second term bends the line to the slopes and vanishes at both
    // keys.
    return Lerp(keys[i].y, keys[i + 1].y, u * u * (3 - 2 * u)) +
           span * u * (1 - u) * (slope(i) * (1 - u) - slope(i + 1) * u);
}

}  // namespace tavern
