#pragma once

#include <cstdint>
#include <vector>

#include "engine/pixels.h"
#include "engine/render/draw_list.h"

namespace tavern {

// Paints a draw list on the processor: for screenshots, and for windows without a GPU. SDL's own
// software renderer neither filters triangles nor blends premultiplied colours.
class SoftwareRenderer {
public:
    // Paints over black, at the list's screen size.
    void Render(const DrawList& list);

    // The last frame, row after row, packed as 0xAABBGGRR; its alpha means nothing.
    const std::uint32_t* Frame() const { return _frame.data(); }
    // An opaque copy of the part of the last frame that `area` covers.
    Pixels Read(const Rect& area) const;

private:
    void Paint(std::span<const Vertex> corners, const AtlasPage& page);

    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _frame;
    std::vector<std::uint32_t> _span;
};

}  // namespace tavern
