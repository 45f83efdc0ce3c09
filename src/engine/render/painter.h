#pragma once

#include <span>

#include "engine/render/artwork.h"
#include "engine/scene/draw_order.h"

namespace engine {

class DrawList;
class SpriteCache;

// How a sprite is coloured.
struct Paint {
    Color color;
    bool additive = false;
};

// A corner of a polygon: where it is, and which point of the sprite it shows, from 0 to 1 each way.
struct Corner {
    Vec2 position;
    Vec2 part;
    float alpha = 1;
};

// What a graphic draws with, in its node's coordinates. It applies the node's alpha and clip.
class Painter {
public:
    static constexpr Rect kWhole{{0, 0}, {1, 1}};

    Painter(SpriteCache& cache, DrawList& list, platform::PixelRect viewport);

    void Begin(const DrawItem& item);
    // Switches between the node's coordinates and the scene's, for what a moving node leaves behind.
    void UseSceneSpace(bool scene);
    // Cuts what this graphic draws from now on to a rectangle as well.
    void ClipTo(const Rect& rect);
    bool IsVisible(const Rect& rect) const { return _toPixels.Bounds(rect).Overlaps(_clip); }

    // The sprite for an artwork drawn `scale` times its own size; null when there is nothing to draw yet.
    const Sprite* Find(const Artwork& artwork, float scale = 1, Look look = Look::Normal);
    // The same for what nobody would miss for a frame or two, so that the frame does not wait for it.
    const Sprite* FindIfReady(const Artwork& artwork, float scale);
    // For a graphic that needs some pixels before it can draw: starts the job, and later tells whether they
    // can be taken.
    RasterJob Start(const Artwork& artwork, float scale);
    bool IsReady(const RasterJob& job);

    // Stretches a part of the sprite over a rectangle.
    void Draw(const Sprite& sprite, const Rect& rect, const Paint& paint, const Rect& part = kWhole);
    // Draws the sprite at its own bounds, moved by `placement`.
    void Draw(const Sprite& sprite, const Affine& placement, const Paint& paint);
    // A convex polygon of three to eight corners.
    void Draw(const Sprite& sprite, std::span<const Corner> corners, const Paint& paint);

private:
    void DrawQuad(const Sprite& sprite, const Affine& toPixels, const Rect& rect, const Rect& part,
                  const Paint& paint);

    SpriteCache& _cache;
    DrawList& _list;
    Affine _canvasToPixels;
    const DrawItem* _item = nullptr;
    Affine _toPixels;
    // The pixels to one of the node's units.
    float _scale = 1;
    Rect _clip;
};

}  // namespace engine
