/*
 * Paints a draw list into a 32-bit frame in memory, one polygon at a time and one row at a time.
 * Paint turns a polygon's corners into planes for texel position and colour, finds the stretch of
 * pixels that each row covers, reads the atlas page into the shared `_span`, tints it and blends
 * it over `_frame`. Polygons are painted in list order, so later ones cover earlier ones. Read
 * copies out of the frame that the last Render left.
 */
#include "engine/render/software_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/texel.h"

namespace tavern {
namespace {

using Span = std::span<std::uint32_t>;

// Texel coordinates step along a row in 16.16 fixed point.
constexpr int kOne = 1 << 16;
// Closer than this to whole texels, a row is copied instead of filtered.
constexpr int kSlack = kOne / 32;

// A value that changes evenly across the screen.
struct Plane {
    Vec2 origin;
    float value, perX, perY;

    float At(float x, float y) const { return value + perX * (x - origin.x) + perY * (y - origin.y); }
};

// The widest triangle of a polygon's fan, which gives the truest slopes for the whole of it.
class Basis {
public:
    // Needs at least one corner. Triangles without area are passed over, so `_b` and `_c` stay
    // null when no triangle has any; check IsFlat before calling PlaneOf.
    explicit Basis(std::span<const Vertex> corners) : _a(&corners[0]) {
        // The cross product is twice the triangle's area. Its sign is kept, and dividing by it in
        // PlaneOf makes either winding work.
        for (std::size_t i = 2; i < corners.size(); ++i) {
            const Vec2 b = corners[i - 1].position - _a->position;
            const Vec2 c = corners[i].position - _a->position;
            const float area = b.x * c.y - c.x * b.y;
            if (std::abs(area) <= std::abs(_area)) continue;
            _area = area;
            _b = &corners[i - 1];
            _c = &corners[i];
        }
    }

    bool IsFlat() const { return std::abs(_area) < 1e-3f; }

    template <class Read>
    Plane PlaneOf(Read read) const {
        // Solves for the two slopes that give the right change along both sides. With b = (10, 0),
        // c = (0, 10) and a value rising by 5 towards b, perX is 5 * 10 / 100 = 0.5 and perY is 0.
        const Vec2 b = _b->position - _a->position;
        const Vec2 c = _c->position - _a->position;
        const float start = read(*_a);
        const float toB = read(*_b) - start;
        const float toC = read(*_c) - start;
        return {_a->position, start, (toB * c.y - toC * b.y) / _area, (toC * b.x - toB * c.x) / _area};
    }

private:
    const Vertex* _a;
    const Vertex* _b = nullptr;
    const Vertex* _c = nullptr;
    float _area = 0;
};

// A pixel belongs to a polygon when its centre does, so neighbours neither overlap nor leave a seam.
int FirstPixelFrom(float edge, int limit) {
    // Serves as the first pixel of a span and as the end just past the last. At an edge of 2.6 one
    // polygon ends before pixel 3 and its neighbour starts there.
    return std::clamp(static_cast<int>(std::ceil(edge - 0.5f)), 0, limit);
}

// Returns a single stretch for the row, so the polygon has to be convex.
std::pair<float, float> Crossings(std::span<const Vertex> corners, float y) {
    // Far off, yet still a pixel that an int can hold.
    float left = 1e9f;
    // If no edge crosses the row, `left` clamps to the width and `right` to 0, and Paint skips the
    // negative count.
    float right = 0;
    Vec2 previous = corners.back().position;
    for (const Vertex& corner : corners) {
        Vec2 top = previous;
        Vec2 bottom = previous = corner.position;
        if (top.y > bottom.y) std::swap(top, bottom);
        // The half-open range counts a corner shared by two edges once, and drops level edges,
        // which would divide by zero below.
        if (y < top.y || y >= bottom.y) continue;
        const float x = top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return {left, right};
}

// Reads a page along one row of the screen.
struct Sampler {
    const AtlasPage& page;
    int u, v, stepU, stepV;

    bool IsConstant() const { return stepU == 0 && stepV == 0; }

    void Fill(Span out) const {
        const int rows = static_cast<int>(page.texels.size()) / page.width;
        // True within kSlack on either side of a whole texel; adding it first lets one comparison
        // cover both sides.
        const auto isWhole = [](int fixed) { return ((fixed + kSlack) & (kOne - 1)) < 2 * kSlack; };
        const int column = (u + kSlack) >> 16;
        const int row = (v + kSlack) >> 16;
        const int count = static_cast<int>(out.size());
        // The step may be off by so little that the error over the whole row stays within kSlack:
        // for 100 pixels, by 2048 / 100 = 20. The row must also lie inside the page, as a copy
        // does not clamp.
        if (stepV == 0 && std::abs(stepU - kOne) <= kSlack / count && isWhole(u) && isWhole(v) &&
            column >= 0 && column + count <= page.width && row >= 0 && row < rows) {
            std::copy_n(&page.texels[row * page.width + column], count, out.begin());
        } else {
            Filter(out, rows);
        }
    }

    void Filter(Span out, int rows) const {
        const int width = page.width;
        // Stops just short of the last texel, since filtering also reads the one to the right and
        // the one below. On a page 256 wide the column is at most 254.
        const int lastU = (width - 1) * kOne - 1;
        const int lastV = (rows - 1) * kOne - 1;
        const std::uint32_t* texels = page.texels.data();
        // 64 bits, because a large step added for each pixel of a row could overflow an int.
        std::int64_t nextU = u;
        std::int64_t nextV = v;
        for (std::uint32_t& pixel : out) {
            const auto atU = static_cast<int>(std::clamp<std::int64_t>(nextU, 0, lastU));
            const auto atV = static_cast<int>(std::clamp<std::int64_t>(nextV, 0, lastV));
            nextU += stepU;
            nextV += stepV;
            const std::uint32_t* above = texels + (atV >> 16) * width + (atU >> 16);
            const std::uint32_t* below = above + width;
            pixel = above[0];
            // The art is mostly flat colour.
            if (pixel == above[1] && pixel == below[0] && pixel == below[1]) continue;
            using namespace texel;
            // The top eight bits of the fraction are the weight: 0.25 is 16384 in fixed point and
            // becomes 64 of 256.
            const std::uint32_t across = atU >> 8 & 0xFF;
            pixel = Gather(MixLanes(MixLanes(Spread(above[0]), Spread(above[1]), across),
                                    MixLanes(Spread(below[0]), Spread(below[1]), across), atV >> 8 & 0xFF));
        }
    }
};

// The colour of a polygon's corners, between them.
class Tint {
public:
    // `_first` must be declared before `_even`, whose initialiser reads it. The planes are worked
    // out only when the corners differ.
    Tint(std::span<const Vertex> corners, const Basis& basis)
        : _first(corners[0].color),
          _even(std::ranges::all_of(corners, [&](const Vertex& v) { return v.color == _first; })) {
        for (int i = 0; i < 4 && !_even; ++i) {
            _channels[i] = basis.PlaneOf([i](const Vertex& v) { return float(texel::Channel(v.color, i)); });
        }
    }

    std::uint32_t At(float x, float y) const {
        if (_even) return _first;
        const auto byte = [&](int i) {
            // A plane can overshoot the corner values slightly, and a negative float must not be
            // converted to an unsigned number.
            return std::uint32_t(std::clamp(_channels[i].At(x, y) + 0.5f, 0.f, 255.f));
        };
        return texel::Pack(byte(0), byte(1), byte(2), byte(3));
    }

private:
    std::uint32_t _first;
    bool _even;
    std::array<Plane, 4> _channels{};
};

void ApplyTint(Span span, std::uint32_t first, std::uint32_t last) {
    if (first != last) {
        const auto count = static_cast<std::uint32_t>(span.size());
        for (std::uint32_t i = 0; i < count; ++i) {
            // The weight starts at 0 and stays under 256: four pixels get 0, 64, 128 and 192.
            span[i] = texel::Multiply(span[i], texel::Mix(first, last, i * 256 / count));
        }
    } else if (first != texel::kWhite) {
        for (std::uint32_t& pixel : span) {
            // Clear pixels stay clear and white ones take the tint as it is, which saves the
            // multiplication.
            if (pixel != 0) pixel = pixel == texel::kWhite ? first : texel::Multiply(pixel, first);
        }
    }
}

void BlendSpan(Span source, std::uint32_t* target) {
    for (const std::uint32_t pixel : source) {
        if (pixel >> 24 == 0xFF) {
            *target = pixel;
        } else if (pixel != 0) {
            *target = texel::Over(pixel, *target);
        }
        ++target;
    }
}

void BlendColor(std::uint32_t color, Span target) {
    if (color >> 24 == 0xFF) {
        std::ranges::fill(target, color);
    } else if (color != 0) {
        for (std::uint32_t& pixel : target) pixel = texel::Over(color, pixel);
    }
}

int ToFixed(float texels) {
    // The limit times 65536 is 2^30, which leaves an int room for the slack added later.
    return static_cast<int>(std::clamp(texels, -16384.f, 16384.f) * kOne);
}

}  // namespace

void SoftwareRenderer::Render(const DrawList& list) {
    _width = static_cast<int>(list.ScreenSize().x);
    _height = static_cast<int>(list.ScreenSize().y);
    _frame.assign(_width * _height, 0);
    // No row is longer than the screen is wide, so one buffer serves them all.
    _span.resize(_width);
    for (const DrawList::Batch& batch : list.Batches()) {
        for (const auto& polygon : list.PolygonsOf(batch)) {
            Paint(list.CornersOf(polygon), list.atlas.Pages()[batch.page]);
        }
    }
}

void SoftwareRenderer::Paint(std::span<const Vertex> corners, const AtlasPage& page) {
    const Basis basis(corners);
    if (basis.IsFlat()) return;
    // Half a texel is taken off so that whole numbers fall on texel centres: the centre of texel
    // 3, at 3.5, becomes 3.
    const Plane u = basis.PlaneOf([](const Vertex& corner) { return corner.texel.x - 0.5f; });
    const Plane v = basis.PlaneOf([](const Vertex& corner) { return corner.texel.y - 0.5f; });
    const Tint tint(corners, basis);
    Sampler sampler{page, 0, 0, ToFixed(u.perX), ToFixed(v.perX)};

    const auto [top, bottom] = std::ranges::minmax(corners, {}, [](const Vertex& c) { return c.position.y; });
    const int endRow = FirstPixelFrom(bottom.position.y, _height);
    for (int row = FirstPixelFrom(top.position.y, _height); row < endRow; ++row) {
        const float y = row + 0.5f;
        const auto [left, right] = Crossings(corners, y);
        const int column = FirstPixelFrom(left, _width);
        const int count = FirstPixelFrom(right, _width) - column;
        if (count <= 0) continue;

        const float x = column + 0.5f;
        sampler.u = ToFixed(u.At(x, y));
        sampler.v = ToFixed(v.At(x, y));
        const std::uint32_t firstTint = tint.At(x, y);
        const std::uint32_t lastTint = tint.At(x + count - 1, y);
        // A row that stays on one texel under one tint needs a single sample, which is then
        // blended across the whole stretch.
        const bool isOneColor = sampler.IsConstant() && firstTint == lastTint;
        const Span source(_span.data(), isOneColor ? 1 : count);
        std::uint32_t* target = &_frame[row * _width + column];
        sampler.Fill(source);
        ApplyTint(source, firstTint, lastTint);
        if (isOneColor) {
            BlendColor(source[0], Span(target, count));
        } else {
            BlendSpan(source, target);
        }
    }
}

// The area is cut to the screen, so the picture can be smaller than asked for, or empty.
Pixels SoftwareRenderer::Read(const Rect& area) const {
    const int left = FirstPixelFrom(area.x, _width);
    const int top = FirstPixelFrom(area.y, _height);
    Pixels picture;
    picture.width = std::max(FirstPixelFrom(area.x + area.w, _width) - left, 0);
    picture.height = std::max(FirstPixelFrom(area.y + area.h, _height) - top, 0);
    // The loop writes only the first three bytes of each pixel, so alpha keeps this 0xFF and the
    // picture is opaque; pixels that nothing painted come out black.
    picture.rgba.assign(picture.width * picture.height * 4, 0xFF);
    std::uint8_t* out = picture.rgba.data();
    for (int y = top; y < top + picture.height; ++y) {
        for (int x = left; x < left + picture.width; ++x, out += 4) {
            for (int i = 0; i < 3; ++i) out[i] = texel::Channel(_frame[y * _width + x], i);
        }
    }
    return picture;
}

}  // namespace tavern
