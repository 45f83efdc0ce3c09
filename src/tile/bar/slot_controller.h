#pragma once

#include <vector>

#include "engine/scene/signal.h"
#include "tile/bar/tile_move.h"

namespace Mosaro {

/// The bar of seven places. It keeps equal tiles together and removes three in a row.
class SlotController : public engine::Behaviour {
public:
    using Tiles = std::vector<engine::Ref<TileMove>>;

    explicit SlotController(engine::Node& slotParent) : _slotParent(slotParent) {}

    // Empties the bar and destroys its tiles.
    void Reset();
    // Takes in a board tile that starts from a point in world units. A full bar refuses it.
    void AddSlot(const TileData& tile, engine::Vec2 from);
    // The tile that came in last, or null; and taking that one out.
    TileMove* GetLastTileMove() const { return _listSequence.empty() ? nullptr : _listSequence.back().Get(); }
    void RemoveLastTile();
    // Hidden tiles report nothing, so neither a match nor a game over can follow.
    void HideTiles() const;

    int Count() const { return static_cast<int>(_listTileMove.size()); }
    bool IsFull() const { return Count() >= kBarPlaces; }
    int CountType(int type) const;
    // The second of the first two equal neighbours, or null.
    TileMove* CountTwoType() const;
    // Whether the bar has ever made a match.
    bool ShouldCheck() const { return _hasMatched; }
    // From the left.
    std::vector<TileData> Contents() const;

    // A tile has arrived and the bar is still full.
    engine::Signal<> overflowed;

    void OnShow() override;
    void OnHide() override;

private:
    void Check();
    // False when the bar holds no three equal tiles.
    bool RemoveRun();
    // The place of the rightmost tile of that type, or -1.
    int GetSameTypeIndex(int type) const;
    // Sends every tile from that place on to where the list now has it.
    void Sapxep(Tiles::const_iterator first) const;

    engine::Ref<engine::Node> _slotParent;
    Tiles _listTileMove;
    // In the order they came in.
    Tiles _listSequence;
    bool _hasMatched = false;
};

}  // namespace Mosaro
