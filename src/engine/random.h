#pragma once

#include <cstdint>
#include <iterator>

namespace tavern {

// A seedable source of chance that gives the same numbers with every compiler (SplitMix64).
class Random {
public:
    explicit Random(uint64_t seed = 1) : _state(seed) {}

    uint64_t Next() {
        uint64_t z = _state += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

    // From 0 up to, but not including, 1.
    double Value() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

    // From `min` up to, but not including, `end`; `min` when that leaves nothing.
    int Int(int min, int end) {
        return end <= min ? min : static_cast<int>(min + static_cast<int64_t>(Next() % (int64_t{end} - min)));
    }

    float Float(float min, float max) { return min + (max - min) * static_cast<float>(Value()); }

    template <class List>
    auto& Pick(List& list) {
        return list[Int(0, static_cast<int>(std::size(list)))];
    }

private:
    uint64_t _state;
};

// The running engine's source, which everything that affects play draws from.
Random& Chance();

}  // namespace tavern
