/*
 * Makes banner tweens once, paused, and replays them: Keep lets a sequence outlive its end so that
 * PlayBanner can restart it, and the banner is hidden whenever the sequence completes.
 */
#include "defence/banner_sweep.h"

namespace tavern {

Tween BannerSequence(Node& banner) {
    return tween::Sequence(banner).OnComplete([&banner] { banner.SetActive(false); }).Keep().Pause();
}

Tween BannerSweep(Node& banner, const SweepTiming& timing) {
    constexpr float kWay = 200;
    const double seconds = timing.seconds;
    // Each Join runs alongside the Append before it, so 0.5 seconds with a stay of 1 takes 0.5 + 1
    // + 0.5 = 2 in all.
    return BannerSequence(banner)
        .Append(tween::MoveX(banner, 0, seconds).From(kWay).SetEase(timing.in, timing.overshoot))
        .Join(tween::Scale(banner, 1, seconds).From(timing.farScale).SetEase(timing.in))
        .Join(tween::Fade(banner, 1, seconds).From(0).SetEase(Ease::outCubic))
        .AppendInterval(timing.stay)
        .Append(tween::MoveX(banner, -kWay, seconds).SetEase(timing.out, timing.overshoot))
        .Join(tween::Scale(banner, timing.farScale, seconds).SetEase(timing.out))
        .Join(tween::Fade(banner, 0, seconds).SetEase(Ease::inCubic));
}

void PlayBanner(Node& banner, Tween& sequence) {
    banner.SetActive(true);
    sequence.Restart();
}

}  // namespace tavern
