#pragma once

#include <cstdint>
#include <vector>

namespace tavern {

// A picture in memory: rows from the top, four bytes a pixel.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace tavern
