#pragma once

#include "engine/tween.h"

namespace tavern {

struct SweepTiming {
    // Of the way in, and again of the way out.
    double seconds = 0;
    double stay = 0;
    Ease in = Ease::outBack;
    Ease out = Ease::inBack;
    float overshoot = kDefaultOvershoot;
    // The banner's scale at both ends of its way.
    float farScale = 1;
};

// An empty sequence, kept for replays, that hides `banner` when it ends.
Tween BannerSequence(Node& banner);
// One in which the banner fades in from the right, stays, and fades out to the left.
Tween BannerSweep(Node& banner, const SweepTiming& timing);
void PlayBanner(Node& banner, Tween& sequence);

}  // namespace tavern
