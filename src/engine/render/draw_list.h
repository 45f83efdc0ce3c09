#pragma once

#include <span>
#include <vector>

#include "engine/render/atlas.h"

namespace engine {

// The triangles of one frame in window pixels, in runs that share a texture.
class DrawList {
public:
    // The most corners that a polygon may have.
    static constexpr size_t kMostCorners = 8;

    void Clear();
    // Adds a convex polygon of the sprite, cut to `clip`.
    void Add(const Sprite& sprite, std::span<const platform::Vertex> corners, const Rect& clip);
    void Submit(platform::Display& display) const;

    int DrawCalls() const { return static_cast<int>(_batches.size()); }
    int Triangles() const { return static_cast<int>(_indexCount / 3); }
    size_t Polygons() const { return _polygons.size(); }

    // Of the polygons from `first` up to `end`: the pixels they touch, which are empty when there are none,
    // and a number that differs whenever what they draw does. A sprite's pixels stay as they are for as long
    // as it is drawn, but a page's do not: another sprite may later be written in the same place, so the
    // number is made of the sprites themselves, not only of their pages and texture coordinates.
    Rect Bounds(size_t first, size_t end) const;
    uint64_t Signature(size_t first, size_t end) const;
    double FilledPixels(size_t first, size_t end) const;
    // Says that the last polygon added changes no pixel outside `pixels`, being clear there.
    void LimitLast(const Rect& pixels);
    // Says that the last polygon added paints every pixel of `pixels` opaque.
    void AddCover(const Rect& pixels);
    // Whether the polygons from `first` up to `end` are wholly painted over by one that comes later.
    bool IsCovered(size_t first, size_t end) const;
    // Adds to `parts` the pixels of `box` that no polygon from `end` on paints opaque, in a few rectangles.
    void AddUncovered(const Rect& box, size_t end, std::vector<Rect>& parts) const;
    // Adds those polygons of another list.
    void Copy(const DrawList& from, size_t first, size_t end);

    // The same triangles from the same sprites: the same picture.
    bool operator==(const DrawList& other) const;

private:
    struct Shape {
        const AtlasPage* page;
        // The `written` of the sprite it comes from.
        int64_t written;
        size_t firstVertex;
        size_t corners;
        float area;
        // Around the pixels that it may change.
        Rect box;
    };

    struct Batch {
        const AtlasPage* page;
        size_t firstVertex;
        size_t firstIndex;

        bool operator==(const Batch&) const = default;
    };

    void AddClipped(const AtlasPage& page, int64_t written, std::span<const platform::Vertex> corners,
                    const Rect& clip);
    void Append(const AtlasPage& page, int64_t written, std::span<const platform::Vertex> corners);

    std::vector<Batch> _batches;
    std::vector<Shape> _polygons;
    struct Cover {
        size_t polygon;
        Rect pixels;
    };
    std::vector<Cover> _covers;
    // These two only grow; the counts say how much of them this frame uses.
    std::vector<platform::Vertex> _vertices;
    std::vector<int> _indices;
    size_t _vertexCount = 0;
    size_t _indexCount = 0;
};

}  // namespace engine
