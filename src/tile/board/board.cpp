/*
 * Holds the tiles of a play in two lists, those on the board and those taken off it, and moves a
 * tile between them without destroying it, so that PutBack can return the same one. Build only
 * appends, so Clear has to run before a second play is laid out. Build leaves the layers at their
 * start points with no tile dimmed; Enter slides them in and dims the covered tiles afterwards.
 */
#include "tile/board/board.h"

#include <array>

#include "tile/levels/tile_rules.h"

namespace Mosaro {
namespace {

using engine::Node;
using engine::Vec2;

constexpr Vec2 kBoardCentre{0, -kBoardDrop};
constexpr std::array<Vec2, 4> kLayerStarts{{{-1080, 0}, {50, 1920}, {0, 1080}, {50, -1920}}};
constexpr float kEntrySeconds = 0.3f;
// Longer than the slide of kEntrySeconds, so the tiles dim once the layers have come to rest.
constexpr float kDimAfterEntry = 0.5f;
constexpr float kDimAfterReturn = 0.3f;

}  // namespace

void Board::Clear() {
    StopAllRoutines();
    _listAllTile.clear();
    _listTrash.clear();
    _listLayer.clear();
    GetNode().DestroyChildren();
    _trashParent->DestroyChildren();
}

void Board::Build(int layers, const std::vector<TileData>& onBoard, const std::vector<TileData>& removed) {
    GetNode().SetAnchoredPosition(kBoardCentre);
    for (int layer = 0; layer < layers; ++layer) {
        // The four start points repeat: layer 5 takes 5 % 4 = 1 and so waits at {50, 1920}.
        const Vec2 start = kLayerStarts.at(layer % kLayerStarts.size());
        _listLayer.emplace_back(GetNode().AddChild(std::to_string(layer), start));
    }
    for (const TileData& data : removed) {
        _listTrash.emplace_back(TileController::Create(*_trashParent, data))->GetNode().SetActive(false);
    }
    for (const TileData& data : onBoard) {
        _listAllTile.emplace_back(TileController::Create(*_listLayer.at(data.layer), data));
    }
}

void Board::Enter() {
    int layer = 0;
    for (const auto& node : _listLayer) TweenAnchoredPosition(*node, LayerOffset(layer++), kEntrySeconds);
    After(kDimAfterEntry, [this] { CheckParentTile(); });
}

void Board::RePosition(const std::vector<TileData>& mayReturn) {
    std::vector<TileData> tiles = DataOf(_listAllTile);
    tiles.insert(tiles.end(), mayReturn.begin(), mayReturn.end());
    GetNode().SetAnchoredPosition(kBoardCentre + CentringShift(tiles));
    GetNode().Parent()->SetScale(PileZoom(tiles));
}

bool Board::Holds(const TileController& tile) const {
    // The search covers the board's list alone, so a taken tile gives false though its node still
    // exists.
    return GetTileInListById(tile.GetId(), _listAllTile) == &tile;
}

int Board::GetProgress() const {
    return Progress(static_cast<int>(_listTrash.size()), static_cast<int>(_listAllTile.size()));
}

void Board::Take(TileController& tile) {
    tile.GetNode().SetActive(false).SetParent(*_trashParent);
    std::erase(_listAllTile, &tile);
    _listTrash.emplace_back(tile);
}

void Board::PutBack(TileController& tile, Vec2 from) {
    Node& node = tile.GetNode();
    node.SetParent(*_listLayer.at(tile.GetLayer()));
    // The point is in world units, so it is set once the tile hangs from its layer, and before
    // MoveToOrigin starts the glide from there.
    node.SetPosition(from).SetActive(true);
    tile.MoveToOrigin();
    std::erase(_listTrash, &tile);
    _listAllTile.emplace_back(tile);
    After(kDimAfterReturn, [this] { CheckParentTile(); });
}

void Board::ShuffleTypes() const {
    // The types are dealt from a copy, so changing one tile can't disturb what the next is dealt.
    // Types 3, 3, 5 may come out as 5, 3, 3: the count of each type stays, and ids and places
    // don't move.
    std::vector<TileData> dealt = DataOf(_listAllTile);
    platform::Shuffle(dealt);
    for (std::size_t i = 0; i < dealt.size(); ++i) _listAllTile[i]->ChangeType(dealt[i].type);
}

void Board::ChangeTheme() const {
    for (const Tiles* list : {&_listAllTile, &_listTrash}) {
        for (const auto& tile : *list) tile->ChangeTheme();
    }
}

void Board::CheckParentTile() const {
    for (const auto& tile : _listAllTile) tile->CheckParent();
}

std::vector<TileData> DataOf(const Board::Tiles& tiles) {
    std::vector<TileData> data;
    data.reserve(tiles.size());
    for (const auto& tile : tiles) data.push_back(tile->Data());
    return data;
}

int GetTotalTileInList(int type, const Board::Tiles& list) {
    return static_cast<int>(
        std::ranges::count(list, type, [](const auto& tile) { return tile->GetTileType(); }));
}

TileController* GetTileInListByType(int type, const Board::Tiles& list) {
    const auto found = std::ranges::find(list, type, [](const auto& tile) { return tile->GetTileType(); });
    return found == list.end() ? nullptr : found->Get();
}

TileController* GetTileInListById(int id, const Board::Tiles& list) {
    const auto found = std::ranges::find(list, id, [](const auto& tile) { return tile->GetId(); });
    return found == list.end() ? nullptr : found->Get();
}

}  // namespace Mosaro
