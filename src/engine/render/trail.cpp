/*
 * Records where a node has been, in scene space and oldest first, and draws a strip of quads
 * through those points. The late-frame hook ages the points, drops the spent ones, then adds the
 * head. Drawing only reads the result.
 */
#include "engine/render/trail.h"

#include <array>

#include "engine/render/painter.h"
#include "engine/scene/game_time.h"
#include "engine/scene/node.h"
#include "engine/scene/per_game.h"

namespace engine {
namespace {

constexpr float kShortestSegment = 4;

// A cross-section of the ribbon: solid in the middle and clear at both edges.
class SoftBand : public Artwork {
public:
    SoftBand() : Artwork(1) {}

    Raster Rasterise(float /*scale*/) const override {
        constexpr int kRows = 17;
        platform::Bitmap bitmap(1, kRows);
        // From an edge inwards the rows run 0, 64, 128, 192, 255; without the cap the fifth would
        // be 256 and spill into the next byte.
        for (int y = 0; y < kRows; ++y)
            bitmap.At(0, y) = std::min(std::min(y, kRows - 1 - y) * 64, 255) * 0x01010101U;
        return {std::move(bitmap), Painter::kWhole};
    }
};

}  // namespace

Trail::Trail(const TrailStyle& style) : _style(style) {
    SetColor(style.color);
}

void Trail::OnLateFrame() {
    const float seconds = DeltaTime();
    for (Point& point : _points) point.age += seconds;
    std::erase_if(_points, [this](const Point& point) { return point.age >= _style.seconds; });
    const Vec2 head = GetNode().ToScene().origin;
    if (_points.empty() || Distance(_points.back().position, head) >= kShortestSegment)
        _points.push_back({head});
}

void Trail::Draw(Painter& painter) {
    const Sprite* band = _points.size() > 1 ? painter.Find(PerGame<SoftBand>()) : nullptr;
    if (band == nullptr) return;
    painter.UseSceneSpace(true);
    std::array<Corner, 4> quad{};
    for (size_t i = 0; i < _points.size(); ++i) {
        const Point& point = _points[i];
        const Vec2 along =
            _points[std::min(i + 1, _points.size() - 1)].position - _points[i > 0 ? i - 1 : 0].position;
        const float strength = 1 - point.age / _style.seconds;
        // At half its life a point of a 24-wide ribbon has strength 0.5 and reaches 6 to each
        // side. The floor of 1 avoids dividing by zero where both neighbours coincide.
        const Vec2 side =
            Vec2{-along.y, along.x} * (_style.width * strength / 2 / std::max(along.Length(), 1.0f));
        // The previous pair of corners comes first, swapped, so that the four run round the quad.
        // The first pass only supplies that pair.
        quad = {quad[3], quad[2], Corner{point.position - side, {0.5f, 0}, strength},
                Corner{point.position + side, {0.5f, 1}, strength}};
        if (i > 0) painter.Draw(*band, quad, {GetColor(), _style.additive});
    }
}

}  // namespace engine
