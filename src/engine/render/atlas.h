#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/pixels.h"

namespace tavern {

// Where a picture lies in the atlas. It is good for as long as Atlas::Holds says so.
struct AtlasRegion {
    int page = 0;
    std::uint32_t serial = 0;
    Rect texels;
};

// One texture's worth of premultiplied texels, packed as 0xAABBGGRR.
struct AtlasPage {
    std::uint32_t serial = 0;  // Unique to each filling of a page; 0 while the page is vacant.
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> texels;  // Only the rows in use, so an emptier page takes less memory.
    std::vector<Rect> changes;          // In the order made; a renderer uploads those it has not seen.
};

// The pictures of sprites, glyphs and shapes, packed side by side so that they draw in one batch.
// A large picture gets a page of its own. Nothing is evicted in the middle of a frame.
class Atlas {
public:
    Atlas();

    // Takes straight-alpha RGBA.
    AtlasRegion Add(const Pixels& picture);
    // Takes one byte of coverage a pixel, row after row, and stores it as white for tinting.
    AtlasRegion AddCoverage(int width, int height, std::span<const std::uint8_t> coverage);

    bool Holds(const AtlasRegion& region) const {
        return region.serial != 0 && region.page < static_cast<int>(_pages.size()) &&
               _pages[region.page].serial == region.serial;
    }
    // Changes whenever the small pictures are thrown out, and differs between atlases: a cache of
    // glyphs compares this once instead of asking about each region.
    std::uint32_t Generation() const { return _pages.front().serial; }
    // A plain white spot of no size, for untextured fills.
    const AtlasRegion& White() const { return _white; }
    const std::vector<AtlasPage>& Pages() const { return _pages; }

    // Makes room if the frames before have filled the atlas.
    void BeginFrame();
    void MarkUsed(int page) { _uses[page].lastFrame = _frame; }
    void Clear();

private:
    struct Shelf {
        int page, x, y, height;
    };
    struct PageUse {
        bool shared = false;
        std::uint64_t lastFrame = 0;
    };

    template <class TexelAt>
    AtlasRegion Store(int width, int height, TexelAt texelAt);
    Shelf Reserve(int width, int height);
    int OpenPage(int width, int height, bool shared);
    void ClearSharedPages();
    void EvictLargePictures();

    std::vector<AtlasPage> _pages;
    std::vector<PageUse> _uses;
    std::vector<Shelf> _shelves;
    AtlasRegion _white;
    int _openPage = 0;
    bool _overflowed = false;
    std::uint64_t _frame = 0;
    std::uint64_t _clearedAtFrame = 0;
};

}  // namespace tavern
