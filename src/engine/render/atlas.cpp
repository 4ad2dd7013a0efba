/*
 * Packs pictures into texture pages and decides when pages are given up. Add and AddCoverage hand
 * Store a function that yields texels; Store gets a spot from Reserve, writes the picture with its
 * border and notes the changed rectangle on the page. Small pictures stand side by side on shelves
 * in shared pages, while large ones get a page each. BeginFrame does the periodic clearing and
 * evicts idle large pages. A region carries its page's serial, which changes when the slot is
 * reused.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <atomic>

#include "engine/render/texel.h"

namespace tavern {
namespace {

// One page this size holds many screens' worth, so a frame seldom has to change texture.
constexpr int kSharedWidth = 4096;
constexpr int kSharedHeight = 3072;
constexpr int kLargeSide = 1400;
constexpr int kLargeArea = 200'000;
// Counted in texels, not bytes, and only over large pages idle in the current frame.
constexpr std::size_t kLargeTexelBudget = 5'000'000;
// Each picture's edge is repeated once around it, so that filtering never reads a neighbour.
constexpr int kGutter = 1;
// Shelf heights are rounded up to this step, so that pictures of nearly equal height can share a
// shelf.
constexpr int kShelfStep = 8;
// A screen that needs more than a page keeps its extra pages, rather than start over every frame.
constexpr std::uint64_t kFramesBetweenClears = 120;

// Starts at 1, because serial 0 marks a free page slot.
std::uint32_t NextSerial() {
    static std::atomic<std::uint32_t> last = 0;
    return ++last;
}

}  // namespace

Atlas::Atlas() {
    Clear();
}

AtlasRegion Atlas::Add(const Pixels& picture) {
    return Store(picture.width, picture.height, [&](int index) {
        const std::uint8_t* rgba = &picture.rgba[index * 4];
        const std::uint32_t alpha = rgba[3];
        // Stretches alpha 1 to 255 into 2 to 256 and leaves 0 at 0.
        return texel::Mix(0, texel::Pack(rgba[0], rgba[1], rgba[2], 0xFF), alpha + (alpha > 0));
    });
}

AtlasRegion Atlas::AddCoverage(int width, int height, std::span<const std::uint8_t> coverage) {
    // The product repeats the byte in all four channels: 0x80 becomes 0x80808080.
    return Store(width, height, [&](int index) { return coverage[index] * 0x01010101u; });
}

template <class TexelAt>
AtlasRegion Atlas::Store(int width, int height, TexelAt texelAt) {
    if (width <= 0 || height <= 0) return {};
    const int outerWidth = width + 2 * kGutter;
    const int outerHeight = height + 2 * kGutter;
    const Shelf spot = Reserve(outerWidth, outerHeight);
    // Taken only after Reserve, which may add a page and so move the vector's contents.
    AtlasPage& page = _pages[spot.page];
    for (int y = 0; y < outerHeight; ++y) {
        // Clamping repeats the first and last rows in the border. A picture three rows high is
        // read as rows 0, 0, 1, 2, 2.
        const int source = std::clamp(y - kGutter, 0, height - 1) * width;
        std::uint32_t* row = &page.texels[(spot.y + y) * page.width + spot.x + kGutter];
        for (int x = 0; x < width; ++x) row[x] = texelAt(source + x);
        // Border rows get this too, which fills the corners.
        row[-1] = row[0];
        row[width] = row[width - 1];
    }
    const Rect outer{float(spot.x), float(spot.y), float(outerWidth), float(outerHeight)};
    page.changes.push_back(outer);
    return {spot.page, page.serial, {outer.x + kGutter, outer.y + kGutter, float(width), float(height)}};
}

Atlas::Shelf Atlas::Reserve(int width, int height) {
    if (std::max(width, height) > kLargeSide || width * height > kLargeArea) {
        const int page = OpenPage(width, height, false);
        _pages[page].texels.resize(width * height);
        return {page, 0, 0, height};
    }
    // A height of 21 rounds up to 24 and accepts shelves from 24 to 32 high, so low pictures do
    // not waste tall shelves.
    const int snug = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& s) {
        return s.height >= snug && s.height <= snug + snug / 3 && s.x + width <= kSharedWidth;
    });
    if (shelf == _shelves.end()) {
        // A shared page's texels grow shelf by shelf, so their count divided by the width is the
        // first unused row.
        int top = static_cast<int>(_pages[_openPage].texels.size()) / kSharedWidth;
        // A fresh page has room for whatever gets here, as neither side exceeds kLargeSide.
        if (top + snug > kSharedHeight) {
            _openPage = OpenPage(kSharedWidth, kSharedHeight, true);
            _overflowed = true;
            top = 0;
        }
        _pages[_openPage].texels.resize((top + snug) * kSharedWidth);
        shelf = _shelves.insert(_shelves.end(), {_openPage, 0, top, snug});
    }
    const Shelf spot = *shelf;
    shelf->x += width;
    return spot;
}

int Atlas::OpenPage(int width, int height, bool shared) {
    // Reuses a freed slot where there is one. Pages are not removed singly from the vector, since
    // that would shift the indexes held by regions and shelves.
    const auto index = std::ranges::find(_pages, 0u, &AtlasPage::serial) - _pages.begin();
    if (index == std::ssize(_pages)) {
        _pages.emplace_back();
        _uses.emplace_back();
    }
    _pages[index] = {NextSerial(), width, height};
    // Sets the full capacity aside, so that adding shelves does not reallocate.
    _pages[index].texels.reserve(width * height);
    _uses[index] = {shared, _frame};
    return static_cast<int>(index);
}

void Atlas::BeginFrame() {
    if (_overflowed && _frame - _clearedAtFrame >= kFramesBetweenClears) ClearSharedPages();
    // Runs before the counter advances, so that pages stamped with the frame just ended are
    // spared.
    EvictLargePictures();
    ++_frame;
}

void Atlas::Clear() {
    _pages.clear();
    _uses.clear();
    ClearSharedPages();
}

void Atlas::ClearSharedPages() {
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        if (_uses[i].shared) _pages[i] = {};
    }
    // The shelves point into the pages just dropped, so they must go before AddCoverage below
    // reserves a spot.
    _shelves.clear();
    _overflowed = false;
    _clearedAtFrame = _frame;
    _openPage = OpenPage(kSharedWidth, kSharedHeight, true);

    const std::uint8_t opaque[] = {0xFF};
    _white = AddCoverage(1, 1, opaque);
    // Shrunk to a point at the texel's centre, so that a shape of whatever size samples pure
    // white.
    _white.texels = {_white.texels.x + 0.5f, _white.texels.y + 0.5f, 0, 0};
}

void Atlas::EvictLargePictures() {
    for (;;) {
        std::size_t idleTexels = 0;
        std::size_t oldest = 0;
        for (std::size_t i = 0; i < _pages.size(); ++i) {
            if (_uses[i].shared || _pages[i].serial == 0 || _uses[i].lastFrame == _frame) continue;
            // A total of zero means no candidate yet, so the first idle page becomes the oldest.
            if (idleTexels == 0 || _uses[i].lastFrame < _uses[oldest].lastFrame) oldest = i;
            idleTexels += _pages[i].texels.size();
        }
        if (idleTexels <= kLargeTexelBudget) return;
        // Frees one page per round and counts again. Idle pages of 3 and 2.5 million texels exceed
        // the budget, so the one unused longest goes and the other stays.
        _pages[oldest] = {};
    }
}

}  // namespace tavern
