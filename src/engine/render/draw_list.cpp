/*
 * Collects convex polygons as triangle fans in shared vertex and index arrays, with a new batch
 * wherever the page changes, so that Submit makes one draw call for each batch. Add rejects or
 * clips a polygon, and Append stores it with a Shape, from which the later questions about a range
 * are answered: what it touches, whether it changed, whether something hides it. LimitLast and
 * AddCover speak of the last polygon stored. As Add stores nothing for a polygon outside the clip,
 * a caller must know that its own went in. Pages are held by plain pointer and must still exist at
 * Submit.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/render/word_hash.h"

namespace engine {
namespace {

using platform::Vertex;

// Each side of the clip can double the corners of a twisted polygon; the surplus is dropped.
struct Polygon {
    void Add(const Vertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }

    // A straight cut adds at most one corner to a convex polygon, so the four sides of the clip
    // need four places more.
    std::array<Vertex, DrawList::kMostCorners + 4> corners;
    size_t count = 0;
};

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    // Adding a half rounds to the nearest: midway between 10 and 13 is 11.5, which becomes 12, not
    // 11.
    const auto channel = [t](float from, float to) { return static_cast<uint8_t>(Lerp(from, to, t) + 0.5f); };
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), channel(a.r, b.r), channel(a.g, b.g),
            channel(a.b, b.b), channel(a.a, b.a), Lerp(a.u, b.u, t), Lerp(a.v, b.v, t)};
}

// Keeps the part where `inside` is not negative.
template <class Inside>
Polygon Cut(const Polygon& polygon, Inside inside) {
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
        const Vertex& from = polygon.corners[i];
        const Vertex& to = polygon.corners[(i + 1) % polygon.count];
        const float a = inside(from);
        const float b = inside(to);
        if (a >= 0) kept.Add(from);
        // Both tests are strict, so a corner exactly on the line is kept once and not made again.
        // With a = 6 and b = -2 the new corner lies 6 / 8 = 0.75 of the way along.
        if ((a < 0 && b > 0) || (a > 0 && b < 0)) kept.Add(Between(from, to, a / (a - b)));
    }
    return kept;
}

// Needs at least one corner, as it starts from the first.
Rect BoundsOf(std::span<const Vertex> corners) {
    Rect bounds{{corners[0].x, corners[0].y}, {corners[0].x, corners[0].y}};
    for (const Vertex& corner : corners) {
        bounds.min = {std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)};
        bounds.max = {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)};
    }
    return bounds;
}

// Sums the cross products of neighbouring corners, which gives twice the area, with a sign that
// depends on the winding. A square of side 2 sums to 8 or -8, and so to an area of 4.
float Area(std::span<const Vertex> corners) {
    float twice = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vertex& a = corners[i];
        const Vertex& b = corners[(i + 1) % corners.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

// Smaller covers hide too little to be worth looking under.
constexpr float kLeastCover = 64 * 64;

}  // namespace

void DrawList::Clear() {
    _batches.clear();
    _polygons.clear();
    _covers.clear();
    _vertexCount = 0;
    _indexCount = 0;
}

// Cutting here, not with the card's scissor, lets clipped lists share a draw call with everything else.
void DrawList::Add(const Sprite& sprite, std::span<const Vertex> corners, const Rect& clip) {
    const Rect bounds = BoundsOf(corners);
    // One NaN or infinite coordinate spoils the whole sum, so a single test finds it. The bounds
    // would not do, because std::min and std::max can pass over a NaN.
    float sum = 0;
    for (const Vertex& corner : corners) sum += corner.x + corner.y;
    if (!std::isfinite(sum) || !bounds.Overlaps(clip)) return;
    if (clip.Contains(bounds.min) && clip.Contains(bounds.max)) {
        Append(*sprite.page, sprite.written, corners);
    } else {
        AddClipped(*sprite.page, sprite.written, corners, clip);
    }
}

void DrawList::AddClipped(const AtlasPage& page, int64_t written, std::span<const Vertex> corners,
                          const Rect& clip) {
    Polygon polygon;
    for (const Vertex& corner : corners) polygon.Add(corner);
    polygon = Cut(polygon, [&](const Vertex& v) { return v.x - clip.min.x; });
    polygon = Cut(polygon, [&](const Vertex& v) { return clip.max.x - v.x; });
    polygon = Cut(polygon, [&](const Vertex& v) { return v.y - clip.min.y; });
    polygon = Cut(polygon, [&](const Vertex& v) { return clip.max.y - v.y; });
    // The box can overlap the clip while the polygon itself, a slanted one for instance, misses it
    // and leaves nothing.
    if (polygon.count >= 3) Append(page, written, {polygon.corners.data(), polygon.count});
}

void DrawList::Append(const AtlasPage& page, int64_t written, std::span<const Vertex> corners) {
    if (_batches.empty() || _batches.back().page != &page)
        _batches.push_back({&page, _vertexCount, _indexCount});
    if (_vertexCount + corners.size() > _vertices.size()) {
        // Doubling keeps resizes rare. Three indices to a vertex are always enough, as a polygon
        // of n corners takes 3 * (n - 2).
        _vertices.resize(2 * (_vertexCount + corners.size()));
        _indices.resize(3 * _vertices.size());
    }
    _polygons.push_back({&page, written, _vertexCount, corners.size(), Area(corners), BoundsOf(corners)});
    // Indices count from the start of the batch, because Submit hands over each batch's vertices
    // as a span of their own.
    const auto first = static_cast<int>(_vertexCount - _batches.back().firstVertex);
    for (const Vertex& corner : corners) _vertices[_vertexCount++] = corner;
    // A fan round the first corner, right only for convex polygons: five corners give 0 1 2, 0 2 3
    // and 0 3 4.
    for (int i = 2; i < static_cast<int>(corners.size()); ++i) {
        _indices[_indexCount++] = first;
        _indices[_indexCount++] = first + i - 1;
        _indices[_indexCount++] = first + i;
    }
}

// Corners are compared bit for bit: a change too small to be seen costs a frame, never a stale picture.
bool DrawList::operator==(const DrawList& other) const {
    static_assert(sizeof(Vertex) == 4 * sizeof(float) + 4, "a corner has no padding to compare");
    if (_batches != other._batches || _vertexCount != other._vertexCount || _indexCount != other._indexCount)
        return false;
    // Lists that never held anything have no arrays to compare.
    if (_vertexCount == 0) return true;
    // Only the part in use is compared, since the arrays may differ in size and hold leftovers of
    // earlier frames. `written` tells apart two sprites that had the same place on a page at
    // different times.
    return std::memcmp(_vertices.data(), other._vertices.data(), _vertexCount * sizeof(Vertex)) == 0 &&
           std::equal(_indices.begin(), _indices.begin() + static_cast<ptrdiff_t>(_indexCount),
                      other._indices.begin()) &&
           std::ranges::equal(_polygons, other._polygons, {}, &Shape::written, &Shape::written);
}

Rect DrawList::Bounds(size_t first, size_t end) const {
    // Inside out, so that the first box replaces it and a range without boxes stays empty.
    Rect bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (size_t i = first; i < end; ++i) {
        const Rect& box = _polygons[i].box;
        if (!box.IsEmpty()) bounds = bounds.Union(box);
    }
    if (bounds.IsEmpty()) return bounds;
    // A pixel is filled when its centre is inside; the rasteriser rounds corners to a fraction of a pixel.
    constexpr float kRounding = 1.0f / 16;
    // From 10.3 to 20.7 this gives 10 to 21: pixels 10 and 20 have their centres at 10.5 and 20.5,
    // and the end is one past the last pixel. A left edge at 10.55 still takes in pixel 10,
    // because of the rounding allowance.
    return {
        {std::ceil(bounds.min.x - 0.5f - kRounding), std::ceil(bounds.min.y - 0.5f - kRounding)},
        {std::floor(bounds.max.x - 0.5f + kRounding) + 1, std::floor(bounds.max.y - 0.5f + kRounding) + 1}};
}

void DrawList::LimitLast(const Rect& pixels) {
    // Only the box shrinks; the polygon is still drawn, and counted in FilledPixels, at its full
    // size.
    if (!_polygons.empty()) _polygons.back().box = _polygons.back().box.Intersection(pixels);
}

// Where the polygons stand in the list is left out, so the same run gives the same number after
// others are added before it. Page addresses go in, so the number means nothing in another run of
// the program.
uint64_t DrawList::Signature(size_t first, size_t end) const {
    uint64_t hash = kHashStart;
    for (size_t i = first; i < end; ++i) {
        const Shape& polygon = _polygons[i];
        Mix(hash, reinterpret_cast<uintptr_t>(polygon.page));
        Mix(hash, static_cast<uint64_t>(polygon.written));
        Mix(hash, polygon.corners);
        for (size_t v = polygon.firstVertex; v < polygon.firstVertex + polygon.corners; ++v) {
            std::array<uint32_t, sizeof(Vertex) / 4> words{};
            std::memcpy(words.data(), &_vertices[v], sizeof(Vertex));
            for (const uint32_t word : words) Mix(hash, word);
        }
    }
    return hash;
}

void DrawList::AddCover(const Rect& pixels) {
    if (_polygons.empty() || pixels.IsEmpty()) return;
    const Vec2 size = pixels.Size();
    if (size.x * size.y >= kLeastCover) _covers.push_back({_polygons.size() - 1, pixels});
}

bool DrawList::IsCovered(size_t first, size_t end) const {
    if (first == end) return false;
    const Rect bounds = Bounds(first, end);
    return std::ranges::any_of(_covers, [&](const Cover& cover) {
        // Only what is drawn later can hide the range, and one cover must hold all of it: two that
        // share it between them do not count.
        return cover.polygon >= end && cover.pixels.Contains(bounds.min) && cover.pixels.Contains(bounds.max);
    });
}

void DrawList::AddUncovered(const Rect& box, size_t end, std::vector<Rect>& parts) const {
    const size_t first = parts.size();
    parts.push_back(box);
    for (const Cover& cover : _covers) {
        if (cover.polygon < end) continue;
        // Only whole pixels are painted over.
        const Rect over{{std::ceil(cover.pixels.min.x), std::ceil(cover.pixels.min.y)},
                        {std::floor(cover.pixels.max.x), std::floor(cover.pixels.max.y)}};
        // There is no step forward after a cut, because the erase moves the next part to this
        // index. The pieces added at the back lie outside this cover and are kept when their turn
        // comes. Parts that the caller already had, before `first`, are not touched.
        for (size_t i = first; i < parts.size();) {
            const Rect part = parts[i];
            if (part.Intersection(over).IsEmpty()) {
                ++i;
                continue;
            }
            // What lies above, below, left and right of the cover.
            parts.erase(parts.begin() + static_cast<ptrdiff_t>(i));
            // A cover from (20, 30) to (60, 70) in a box from (0, 0) to (100, 100) leaves two
            // strips of full width, y 0-30 and 70-100, and between them x 0-20 and 60-100. Where
            // the cover reaches past the part, a piece turns inside out and is dropped below.
            const Rect pieces[] = {{part.min, {part.max.x, over.min.y}},
                                   {{part.min.x, over.max.y}, part.max},
                                   {{part.min.x, std::max(part.min.y, over.min.y)},
                                    {over.min.x, std::min(part.max.y, over.max.y)}},
                                   {{over.max.x, std::max(part.min.y, over.min.y)},
                                    {part.max.x, std::min(part.max.y, over.max.y)}}};
            for (const Rect& piece : pieces) {
                if (!piece.IsEmpty()) parts.push_back(piece);
            }
        }
    }
}

// Pixels under several polygons count once for each, so this measures the work of filling, not the
// area covered.
double DrawList::FilledPixels(size_t first, size_t end) const {
    double filled = 0;
    for (size_t i = first; i < end; ++i) filled += _polygons[i].area;
    return filled;
}

// `from` must be another list, since Append may move the vertices that the span points to. Covers
// do not come along, and boxes are worked out anew from the corners, without the limits set by
// LimitLast.
void DrawList::Copy(const DrawList& from, size_t first, size_t end) {
    for (size_t i = first; i < end; ++i) {
        const Shape& polygon = from._polygons[i];
        Append(*polygon.page, polygon.written, {&from._vertices[polygon.firstVertex], polygon.corners});
    }
}

void DrawList::Submit(platform::Display& display) const {
    for (size_t i = 0; i < _batches.size(); ++i) {
        const Batch& batch = _batches[i];
        // After the last batch the totals serve as the next start, so each length is the
        // difference of two starts.
        const Batch next =
            i + 1 < _batches.size() ? _batches[i + 1] : Batch{nullptr, _vertexCount, _indexCount};
        display.DrawTriangles(batch.page->GetTexture(),
                              {&_vertices[batch.firstVertex], next.firstVertex - batch.firstVertex},
                              {&_indices[batch.firstIndex], next.firstIndex - batch.firstIndex});
    }
}

}  // namespace engine
