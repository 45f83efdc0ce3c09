#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace engine {
namespace {

using platform::Vertex;

// Each side of the clip can double the corners of a twisted polygon; the surplus is dropped.
struct Polygon {
    void Add(const Vertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }

    std::array<Vertex, DrawList::kMostCorners + 4> corners;
    size_t count = 0;
};

Vertex Between(const Vertex& a, const Vertex& b, float t) {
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
        if ((a < 0 && b > 0) || (a > 0 && b < 0)) kept.Add(Between(from, to, a / (a - b)));
    }
    return kept;
}

}  // namespace

void DrawList::Clear() {
    _batches.clear();
    _vertexCount = 0;
    _indexCount = 0;
}

// Cutting here, not with the card's scissor, lets clipped lists share a draw call with everything else.
void DrawList::Add(const AtlasPage& page, std::span<const Vertex> corners, const Rect& clip) {
    Rect bounds{{corners[0].x, corners[0].y}, {corners[0].x, corners[0].y}};
    float sum = 0;
    for (const Vertex& corner : corners) {
        bounds.min = {std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)};
        bounds.max = {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)};
        sum += corner.x + corner.y;
    }
    if (!std::isfinite(sum) || !bounds.Overlaps(clip)) return;
    if (clip.Contains(bounds.min) && clip.Contains(bounds.max)) {
        Append(page, corners);
    } else {
        AddClipped(page, corners, clip);
    }
}

void DrawList::AddClipped(const AtlasPage& page, std::span<const Vertex> corners, const Rect& clip) {
    Polygon polygon;
    for (const Vertex& corner : corners) polygon.Add(corner);
    polygon = Cut(polygon, [&](const Vertex& v) { return v.x - clip.min.x; });
    polygon = Cut(polygon, [&](const Vertex& v) { return clip.max.x - v.x; });
    polygon = Cut(polygon, [&](const Vertex& v) { return v.y - clip.min.y; });
    polygon = Cut(polygon, [&](const Vertex& v) { return clip.max.y - v.y; });
    if (polygon.count >= 3) Append(page, {polygon.corners.data(), polygon.count});
}

void DrawList::Append(const AtlasPage& page, std::span<const Vertex> corners) {
    if (_batches.empty() || _batches.back().page != &page)
        _batches.push_back({&page, _vertexCount, _indexCount});
    if (_vertexCount + corners.size() > _vertices.size()) {
        _vertices.resize(2 * (_vertexCount + corners.size()));
        _indices.resize(3 * _vertices.size());
    }
    const auto first = static_cast<int>(_vertexCount - _batches.back().firstVertex);
    for (const Vertex& corner : corners) _vertices[_vertexCount++] = corner;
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
    if (_vertexCount == 0) return true;
    return std::memcmp(_vertices.data(), other._vertices.data(), _vertexCount * sizeof(Vertex)) == 0 &&
           std::equal(_indices.begin(), _indices.begin() + static_cast<ptrdiff_t>(_indexCount),
                      other._indices.begin());
}

void DrawList::Submit(platform::Display& display) const {
    for (size_t i = 0; i < _batches.size(); ++i) {
        const Batch& batch = _batches[i];
        const Batch next =
            i + 1 < _batches.size() ? _batches[i + 1] : Batch{nullptr, _vertexCount, _indexCount};
        display.DrawTriangles(batch.page->GetTexture(),
                              {&_vertices[batch.firstVertex], next.firstVertex - batch.firstVertex},
                              {&_indices[batch.firstIndex], next.firstIndex - batch.firstIndex});
    }
}

}  // namespace engine
