#pragma once

#include <algorithm>
#include <cstdint>

// Arithmetic on colours packed as 0xAABBGGRR.
namespace tavern::texel {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;

constexpr std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return r | g << 8 | b << 16 | a << 24;
}

constexpr std::uint32_t Channel(std::uint32_t color, int index) {
    return color >> (8 * index) & 0xFF;
}

// One channel in each 16 bits, so that a single multiplication scales all four.
constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FF;

constexpr std::uint64_t Spread(std::uint32_t color) {
    return (color | std::uint64_t{color} << 24) & kLanes;
}

constexpr std::uint32_t Gather(std::uint64_t lanes) {
    return static_cast<std::uint32_t>(lanes | lanes >> 24);
}

// `weight` runs from 0, all `from`, to 256, all `to`.
constexpr std::uint64_t MixLanes(std::uint64_t from, std::uint64_t to, std::uint32_t weight) {
    return (from * (256 - weight) + to * weight) >> 8 & kLanes;
}

constexpr std::uint32_t Mix(std::uint32_t from, std::uint32_t to, std::uint32_t weight) {
    return Gather(MixLanes(Spread(from), Spread(to), weight));
}

constexpr std::uint32_t Multiply(std::uint32_t a, std::uint32_t b) {
    const auto product = [&](int index) { return Channel(a, index) * (Channel(b, index) + 1) >> 8; };
    return Pack(product(0), product(1), product(2), product(3));
}

// Premultiplied `above` laid over `below`. Additive light can pass white, so the sum is capped.
constexpr std::uint32_t Over(std::uint32_t above, std::uint32_t below) {
    const std::uint64_t sum = Spread(above) + (Spread(below) * (256 - (above >> 24)) >> 8 & kLanes);
    const std::uint64_t carries = sum >> 8 & kLanes;
    return Gather((sum | carries * 0xFF) & kLanes);
}

}  // namespace tavern::texel
