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
    // Adds a convex polygon, cut to `clip`.
    void Add(const AtlasPage& page, std::span<const platform::Vertex> corners, const Rect& clip);
    void Submit(platform::Display& display) const;

    int DrawCalls() const { return static_cast<int>(_batches.size()); }
    int Triangles() const { return static_cast<int>(_indexCount / 3); }

    // The same triangles from the same pages: the same picture, unless the pages have been written to.
    bool operator==(const DrawList& other) const;

private:
    struct Batch {
        const AtlasPage* page;
        size_t firstVertex;
        size_t firstIndex;

        bool operator==(const Batch&) const = default;
    };

    void AddClipped(const AtlasPage& page, std::span<const platform::Vertex> corners, const Rect& clip);
    void Append(const AtlasPage& page, std::span<const platform::Vertex> corners);

    std::vector<Batch> _batches;
    // These two only grow; the counts say how much of them this frame uses.
    std::vector<platform::Vertex> _vertices;
    std::vector<int> _indices;
    size_t _vertexCount = 0;
    size_t _indexCount = 0;
};

}  // namespace engine
