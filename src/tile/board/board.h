#pragma once

#include <vector>

#include "tile/board/tile_controller.h"

namespace Mosaro {

/// The pile of tiles in its layers, and the tiles that have been taken off it.
class Board : public engine::Behaviour {
public:
    using Tiles = std::vector<engine::Ref<TileController>>;

    // The layers go on the behaviour's own node, and taken tiles under `trashParent`.
    explicit Board(engine::Node& trashParent) : _trashParent(trashParent) {}

    // Destroys every tile and layer.
    void Clear();
    // Lays the tiles out on layers that wait off screen.
    void Build(int layers, const std::vector<TileData>& onBoard, const std::vector<TileData>& removed);
    // Slides the layers in, and then dims what is covered.
    void Enter();
    // Centres the pile and zooms its parent in on it, leaving room for the tiles that may come back to it.
    void RePosition(const std::vector<TileData>& mayReturn);

    // In the order built or put back, and in the order taken.
    const Tiles& OnBoard() const { return _listAllTile; }
    const Tiles& Removed() const { return _listTrash; }
    bool Holds(const TileController& tile) const;
    int GetProgress() const;

    void Take(TileController& tile);
    // Sends a removed tile back to its place from a point in world units.
    void PutBack(TileController& tile, engine::Vec2 from);
    // Deals the types of the tiles on the board anew.
    void ShuffleTypes() const;
    void ChangeTheme() const;

    // Dims exactly the covered tiles.
    void CheckParentTile() const;

private:
    engine::Ref<engine::Node> _trashParent;
    std::vector<engine::Ref<engine::Node>> _listLayer;
    Tiles _listAllTile;
    Tiles _listTrash;
};

std::vector<TileData> DataOf(const Board::Tiles& tiles);
int GetTotalTileInList(int type, const Board::Tiles& list);
// The first such tile, or null.
TileController* GetTileInListByType(int type, const Board::Tiles& list);
TileController* GetTileInListById(int id, const Board::Tiles& list);

}  // namespace Mosaro
