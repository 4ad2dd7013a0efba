/*
 * Supplies the value types for placing and tinting things on a plane: points, rectangles, margins,
 * colours and transforms. They are small structs copied by value, and arithmetic returns a new
 * value except in the compound assignments of Vec2. Affine builds on the others: Of makes a
 * transform from an origin, a scale and an angle, the product chains two of them, Inverse leads
 * back, and Bounds turns a transformed rectangle into an upright one again.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// Plane geometry and colour. Everywhere x points right, y points down and angles turn clockwise.
namespace tavern {

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * kPi / 180;
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// `t` is not clamped, so values outside 0 to 1 run past the ends: from 10 to 20 at 1.5 gives 25. T
// needs +, - and a product with a float, which Vec2 and Color both have.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Any two numbers, so that layouts can mix whole and fractional values without casts.
    template <class X, class Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    // Does not sort its corners. A `max` left of or above `min` gives a negative size, and
    // Intersection relies on that.
    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + w, y + h}; }
    constexpr Vec2 Size() const { return {w, h}; }
    constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    constexpr bool Empty() const { return w <= 0 || h <= 0; }
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
    // on the edge shared by two neighbours falls in just one of them.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
    // Strict comparisons: rectangles that merely touch do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom();
    }
    // A negative `by` shrinks. Ten wide grown by -6 becomes -2 wide, which Empty reports.
    constexpr Rect Grown(float by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
    // Rectangles that lie apart give a negative size instead of a special value, so test the
    // result with Empty. Spans 0 to 4 and 6 to 9 give x = 6 and w = -2.
    constexpr Rect Intersection(const Rect& o) const {
        return Between({std::max(x, o.x), std::max(y, o.y)},
                       {std::min(Right(), o.Right()), std::min(Bottom(), o.Bottom())});
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Distances inward from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // Shifts bind tighter than &, so 0x336699 splits into 0x33, 0x66 and 0x99, or 0.2, 0.4 and
        // 0.6. Bits above the lowest 24 are masked off.
        return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255).WithAlpha(alpha);
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The operators treat alpha like the other channels and clamp nothing, so a sum may exceed 1.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

// Maps p to xAxis * p.x + yAxis * p.y + origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine Of(Vec2 origin, Vec2 scale, float degrees = 0) {
        // An upright transform needs no cosine or sine.
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, origin};
        const float c = std::cos(Radians(degrees));
        const float s = std::sin(Radians(degrees));
        // Scales first, then turns, then moves. At 90 degrees the x axis becomes about (0, 1),
        // which points down the screen: a clockwise turn.
        return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, origin};
    }

    // Leaves the origin out, so it suits directions and offsets; Apply is for points.
    constexpr Vec2 Turn(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Apply(Vec2 p) const { return Turn(p) + origin; }
    // `inner` applies first.
    constexpr Affine operator*(const Affine& inner) const {
        // The axes are directions and must not pick up this origin; the inner origin is a point
        // and must.
        return {Turn(inner.xAxis), Turn(inner.yAxis), Apply(inner.origin)};
    }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    // A transform squashed flat has no inverse; it gives one that sends every point to zero.
    constexpr Affine Inverse() const {
        const float k = Determinant() == 0 ? 0 : 1 / Determinant();
        Affine inverse{Vec2{yAxis.y, -xAxis.y} * k, Vec2{-yAxis.x, xAxis.x} * k, {}};
        // Chosen so that the old origin maps to zero; Turn does not read the origin that is still
        // unset. With scale 2 and origin 10 the inverse has scale 0.5 and origin -5, so 14 goes
        // back to 2.
        inverse.origin = -inverse.Turn(origin);
        return inverse;
    }

    // The upright rectangle around the transformed one.
    Rect Bounds(const Rect& r) const {
        // Absolute values add up the reach of both axes whichever way they point. A 10 by 4
        // rectangle turned by 90 degrees has half extents of about 2 and 5.
        const Vec2 half{(std::abs(xAxis.x) * r.w + std::abs(yAxis.x) * r.h) / 2,
                        (std::abs(xAxis.y) * r.w + std::abs(yAxis.y) * r.h) / 2};
        const Vec2 center = Apply(r.Center());
        return Rect::Between(center - half, center + half);
    }
};

}  // namespace tavern
