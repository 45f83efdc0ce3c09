#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// A point or an offset. Y runs up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

// Layouts, sizes and local positions are in canvas units; the canvas has its origin at its centre.
inline constexpr Vec2 kCanvasSize{1080, 1920};
// World positions are in world units, of which the screen is ten high.
inline constexpr float kCanvasUnitsPerWorldUnit = 192;

constexpr float Clamp01(float t) {
    return std::clamp(t, 0.f, 1.f);
}

// The value `t` of the way from `a` to `b`; `t` is not clamped.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

// Goes at most `step` from `from` towards `to`, never past it.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = Distance(from, to);
    return distance <= step || distance == 0 ? to : Lerp(from, to, step / distance);
}

// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    constexpr bool Overlaps(const Rect& r) const {
        return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
    }
    constexpr Rect Intersection(const Rect& r) const {
        return {{std::max(min.x, r.min.x), std::max(min.y, r.min.y)},
                {std::min(max.x, r.max.x), std::min(max.y, r.max.y)}};
    }
    // The smallest rectangle around both.
    constexpr Rect Union(const Rect& r) const {
        return {{std::min(min.x, r.min.x), std::min(min.y, r.min.y)},
                {std::max(max.x, r.max.x), std::max(max.y, r.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

inline constexpr Rect kCanvasRect = Rect::Around({}, kCanvasSize);

// Red, green, blue and opacity from 0 to 1, not premultiplied. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

// A 2D transform: where the two axes point and where the origin lies.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float c = std::cos(degrees * kRadiansPerDegree);
        const float s = std::sin(degrees * kRadiansPerDegree);
        return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
    }
    constexpr Vec2 ApplyToOffset(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Apply(Vec2 p) const { return ApplyToOffset(p) + origin; }
    // The transform that applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        return {ApplyToOffset(inner.xAxis), ApplyToOffset(inner.yAxis), Apply(inner.origin)};
    }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // The point that `Apply` takes to `p`; the origin when the transform has collapsed.
    constexpr Vec2 Unapply(Vec2 p) const {
        const float d = Determinant();
        const Vec2 v = p - origin;
        return d == 0 ? Vec2{} : Vec2{v.x * yAxis.y - v.y * yAxis.x, v.y * xAxis.x - v.x * xAxis.y} / d;
    }
    // The smallest upright rectangle around the transformed `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(Apply(rect.Centre()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                                   std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
    }
};

}  // namespace engine
