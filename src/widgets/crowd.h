#pragma once

#include <cstddef>
#include <cstdint>

// What the floating numbers of the stand and of the battle share: beyond a handful they are no longer read,
// only counted.
namespace tavern::widgets {

// While more than `most` of the `count` numbers are live, makes the oldest of them fade: `riseOf(i)` tells
// when number i rose, smaller being older, and `fade(i)` must leave it no longer live.
template <class IsLive, class RiseOf, class Fade>
void FadeOldestBeyond(std::size_t most, std::size_t count, IsLive isLive, RiseOf riseOf, Fade fade) {
    for (;;) {
        std::size_t live = 0;
        std::size_t oldest = count;
        for (std::size_t i = 0; i < count; ++i) {
            if (!isLive(i)) continue;
            ++live;
            if (oldest == count || riseOf(i) < riseOf(oldest)) oldest = i;
        }
        if (live <= most) return;
        fade(oldest);
    }
}

}  // namespace tavern::widgets
