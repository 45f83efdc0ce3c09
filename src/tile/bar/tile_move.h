#pragma once

#include "engine/scene/behaviour.h"
#include "tile/levels/level_data.h"

namespace Mosaro {

/// A tile of the bar: it flies to its place, reports its arrival, and shrinks away when it is matched.
class TileMove : public engine::Behaviour {
public:
    // Makes one under `parent` that stands for the board tile `data`, at a point in world units.
    static TileMove& Create(engine::Node& parent, const TileData& data, engine::Vec2 from);

    explicit TileMove(const TileData& data) : _data(data) {}

    const TileData& Data() const { return _data; }
    int GetTileType() const { return _data.type; }

    // Sends it to that place of the bar.
    void SetIndex(int index);
    void Match();

    void OnFrame() override;

private:
    // A flight from the board is faster than a slide along the bar.
    void SetSpeed();
    void Shrink();

    TileData _data;
    engine::Vec2 _finalPos;
    float _speed = 0;
    // Whether it has still to report that it has come from the board.
    bool _callEvent = true;
    bool _isMatch = false;
};

}  // namespace Mosaro
