/*
 * Turns what a graphic draws in its node's coordinates into coloured vertices in pixels and hands
 * them to the draw list. Begin has to come first for an item: it sets the transform, scale and
 * clip that the later calls read. A graphic then looks up a sprite with Find or FindIfReady and
 * passes it to one of the Draw overloads. Quads also tell the list where they have ink and what
 * they cover completely. During a rehearsal the lookups still reach the cache, but no sprite comes
 * back.
 */
#include "engine/render/painter.h"

#include <array>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/rehearsal.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

using platform::Vertex;

// Anything not above zero, NaN included, gives 0, and anything above 1 gives 255. In between it
// rounds: 0.5 becomes 128.
uint8_t ToByte(float value) {
    return value > 0 ? static_cast<uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0;
}

// A vertex that has only its colour yet.
Vertex Colored(const Paint& paint, float alpha) {
    // Colours are multiplied by the alpha. An additive paint then writes an alpha of 0, which
    // under premultiplied blending keeps the whole background and adds the colour to it. Red at
    // alpha 0.5 gives (128, 0, 0, 128), or (128, 0, 0, 0) when additive.
    const Color& color = paint.color;
    alpha = std::min(alpha * color.a, 1.0f);
    return {0,
            0,
            ToByte(color.r * alpha),
            ToByte(color.g * alpha),
            ToByte(color.b * alpha),
            ToByte(paint.additive ? 0 : alpha),
            0,
            0};
}

Vertex Placed(Vertex vertex, Vec2 position, Vec2 uv) {
    vertex.x = position.x;
    vertex.y = position.y;
    vertex.u = uv.x;
    vertex.v = uv.y;
    return vertex;
}

Vec2 TexturePoint(const Sprite& sprite, Vec2 part) {
    return sprite.uvMin + (sprite.uvMax - sprite.uvMin) * part;
}

// Where a part of the sprite lands on a quad.
Rect PixelsOf(const Rect& sprite, const Affine& toPixels, const Rect& rect, const Rect& part) {
    const Rect shown = part.Intersection(sprite);
    // The inside-out rectangle stands for "nowhere"; leaving here also avoids dividing by a part
    // of no size.
    if (shown.IsEmpty() || part.IsEmpty()) return {{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    const auto at = [&](Vec2 point) {
        // With a part from 0.5 to 1 and a sprite area from 0.25 to 0.75, what shows is 0.5 to
        // 0.75, so it lands on the first half of the quad.
        const Vec2 share{(point.x - part.min.x) / part.Size().x, (point.y - part.min.y) / part.Size().y};
        return rect.min + rect.Size() * share;
    };
    return toPixels.Bounds({at(shown.min), at(shown.max)});
}

// Rounding in the rasteriser may shift a pixel's sample a little.
constexpr Vec2 kMargin{1, 1};

Affine CanvasToPixels(platform::PixelRect viewport) {
    const Vec2 corner{static_cast<float>(viewport.x), static_cast<float>(viewport.y)};
    const Vec2 size{static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
    // The canvas has its origin in the middle and y going up, while pixels go down from the top,
    // hence the negated y and the shift to the viewport's centre.
    return {{size.x / kCanvasSize.x, 0}, {0, -size.y / kCanvasSize.y}, corner + size / 2};
}

}  // namespace

Painter::Painter(SpriteCache& cache, DrawList& list, platform::PixelRect viewport)
    : _cache(cache), _list(list), _canvasToPixels(CanvasToPixels(viewport)) {}

void Painter::Begin(const DrawItem& item) {
    // Kept as a pointer, so the item must outlive the drawing done for it.
    _item = &item;
    _cache.SetNeeded(item.order != kRehearsalOrder);
    _toPixels = _canvasToPixels * item.toCanvas;
    // The more stretched axis decides, so that a sprite has enough pixels in both directions.
    _scale = std::max(_toPixels.xAxis.Length(), _toPixels.yAxis.Length());
    _clip = _canvasToPixels.Bounds(item.clip);
}

void Painter::UseSceneSpace(bool scene) {
    // The scene and the canvas differ only by where the camera stands, and by its zoom.
    const float zoom = _item->zoom;
    // The origin is where the scene's own origin falls on the canvas. With zoom 2, a node at scene
    // x 10 that is drawn at canvas x 50 puts it at 30, so scene x 15 lands at 60.
    const Affine toCanvas =
        scene ? Affine::From(_item->toCanvas.origin - _item->node->ToScene().origin * zoom, 0, {zoom, zoom})
              : _item->toCanvas;
    _toPixels = _canvasToPixels * toCanvas;
}

void Painter::ClipTo(const Rect& rect) {
    // The clip is kept in pixels, so switching spaces later does not move it. It can only shrink
    // until the next Begin.
    _clip = _clip.Intersection(_toPixels.Bounds(rect));
}

const Sprite* Painter::Find(const Artwork& artwork, float scale, Look look) {
    const Sprite* sprite = _cache.Find(artwork, scale * _scale, scale * _canvasToPixels.xAxis.x, look);
    return _item->order != kRehearsalOrder ? sprite : nullptr;
}

const Sprite* Painter::FindIfReady(const Artwork& artwork, float scale) {
    _cache.SetNeeded(false);
    const Sprite* sprite = Find(artwork, scale);
    // Back to what Begin chose, or later lookups for this item would count as not needed too.
    _cache.SetNeeded(_item->order != kRehearsalOrder);
    return sprite;
}

RasterJob Painter::Start(const Artwork& artwork, float scale) {
    // Unlike in Find, the scale is passed on without the node's own scale.
    return _cache.Start(artwork, scale);
}

bool Painter::IsReady(const RasterJob& job) {
    return _cache.IsReady(job);
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, const Paint& paint, const Rect& part) {
    DrawQuad(sprite, _toPixels, rect, part, paint);
}

void Painter::Draw(const Sprite& sprite, const Affine& placement, const Paint& paint) {
    DrawQuad(sprite, _toPixels * placement, sprite.bounds, kWhole, paint);
}

void Painter::Draw(const Sprite& sprite, std::span<const Corner> corners, const Paint& paint) {
    std::array<Vertex, DrawList::kMostCorners> vertices{};
    const size_t count = std::min(corners.size(), vertices.size());
    for (size_t i = 0; i < count; ++i) {
        vertices[i] = Placed(Colored(paint, _item->alpha * corners[i].alpha),
                             _toPixels.Apply(corners[i].position), TexturePoint(sprite, corners[i].part));
    }
    if (count >= 3) _list.Add(sprite, {vertices.data(), count}, _clip);
}

void Painter::DrawQuad(const Sprite& sprite, const Affine& toPixels, const Rect& rect, const Rect& part,
                       const Paint& paint) {
    const Vertex colored = Colored(paint, _item->alpha);
    const Vec2 low = TexturePoint(sprite, part.min);
    const Vec2 high = TexturePoint(sprite, part.max);
    const std::array corners{Placed(colored, toPixels.Apply(rect.min), low),
                             Placed(colored, toPixels.Apply({rect.max.x, rect.min.y}), {high.x, low.y}),
                             Placed(colored, toPixels.Apply(rect.max), high),
                             Placed(colored, toPixels.Apply({rect.min.x, rect.max.y}), {low.x, high.y})};
    const size_t before = _list.Polygons();
    _list.Add(sprite, corners, _clip);
    // When nothing was added, the last polygon in the list belongs to an earlier drawing, and
    // LimitLast would cut that one.
    if (_list.Polygons() == before) return;
    const Rect ink = PixelsOf(sprite.inkPart, toPixels, rect, part);
    _list.LimitLast(ink);
    // Bounds equal the quad only when it is not turned; otherwise they would claim corners it
    // leaves bare. An additive paint has alpha 0 and so is no cover.
    if (colored.a == 255 && toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0) {
        const Rect opaque = PixelsOf(sprite.opaquePart, toPixels, rect, part);
        _list.AddCover(Rect{opaque.min + kMargin, opaque.max - kMargin}.Intersection(_clip));
    }
}

}  // namespace engine
