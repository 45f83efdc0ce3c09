/*
 * Keeps the tiles of the bar in two lists that must hold the same tiles: _listTileMove by place,
 * _listSequence by arrival. AddSlot and RemoveLastTile change both at once and then send the tiles
 * that shifted to their new places. Matches are not looked for on adding: a landing TileMove
 * broadcasts MOVE_DONE, and Check then removes runs and reports a bar that is still full. The
 * receiver is registered only between OnShow and OnHide.
 */
#include "tile/bar/slot_controller.h"

#include "core/defs/string_define.h"
#include "core/events/broadcast_receiver.h"
#include "engine/scene/node.h"

namespace Mosaro {
namespace {

namespace StringDefine = Pawlind::StringDefine;

int TypeOf(const engine::Ref<TileMove>& tile) {
    return tile->GetTileType();
}

}  // namespace

void SlotController::OnShow() {
    BroadCastReceiver::Register(
        StringDefine::MOVE_DONE, [this] { Check(); }, *this);
}

void SlotController::OnHide() {
    BroadCastReceiver::UnRegister(StringDefine::MOVE_DONE);
}

// Clears the lists before the nodes they refer to are destroyed. _hasMatched is kept.
void SlotController::Reset() {
    _listTileMove.clear();
    _listSequence.clear();
    _slotParent->DestroyChildren();
}

void SlotController::AddSlot(const TileData& tile, engine::Vec2 from) {
    // Refused before Create, so no stray node is left in the bar.
    if (IsFull()) return;
    TileMove& move = TileMove::Create(*_slotParent, tile, from);
    const int lastEqual = GetSameTypeIndex(tile.type);
    // A new tile goes right after its last equal, or to the end. With types 3, 5, 5, 8 a new 5
    // takes index 3 and the 8 moves to 4. Only the new tile and those to its right are sent
    // anywhere.
    Sapxep(_listTileMove.emplace(_listTileMove.begin() + (lastEqual < 0 ? Count() : lastEqual + 1), move));
    _listSequence.emplace_back(move);
}

int SlotController::GetSameTypeIndex(int type) const {
    int index = Count() - 1;
    while (index >= 0 && TypeOf(_listTileMove[index]) != type) --index;
    return index;
}

void SlotController::RemoveLastTile() {
    TileMove* last = GetLastTileMove();
    if (!last) return;
    // Looked up by the back of _listSequence, so this must come before the pop. The tiles to the
    // right of the gap move up.
    Sapxep(_listTileMove.erase(std::ranges::find(_listTileMove, _listSequence.back())));
    _listSequence.pop_back();
    // The node goes last, once neither list refers to its tile.
    last->GetNode().Destroy();
}

void SlotController::HideTiles() const {
    for (engine::Node* tile : _slotParent->Children()) tile->SetActive(false);
}

int SlotController::CountType(int type) const {
    return static_cast<int>(std::ranges::count(_listTileMove, type, TypeOf));
}

TileMove* SlotController::CountTwoType() const {
    // Comparing neighbours is enough, because AddSlot keeps equal tiles together.
    const auto pair = std::ranges::adjacent_find(_listTileMove, {}, TypeOf);
    return pair == _listTileMove.end() ? nullptr : std::next(pair)->Get();
}

std::vector<TileData> SlotController::Contents() const {
    std::vector<TileData> tiles;
    for (const auto& tile : _listTileMove) tiles.push_back(tile->Data());
    return tiles;
}

void SlotController::Check() {
    // A matched tile may vanish before it lands, so a second run cannot wait for a report of its own.
    while (RemoveRun()) _hasMatched = true;
    // Tested after the matches: seven tiles with one run of three drop to four and do not
    // overflow.
    if (IsFull()) overflowed.Emit();
}

bool SlotController::RemoveRun() {
    // Equal tiles always stand together, so the first tile that has two equals starts the run.
    const auto first = std::ranges::find_if(
        _listTileMove, [this](const auto& tile) { return CountType(TypeOf(tile)) >= kMatchLength; });
    if (first == _listTileMove.end()) return false;
    // Sent while the three are still in both lists. A receiver must not change the bar, or the
    // iterator `first` would no longer be valid.
    BroadCastReceiver::Broadcast(StringDefine::MATCH_TILE);
    for (auto tile = first; tile != first + kMatchLength; ++tile) {
        // The tile leaves the lists at once, while its node lives on to shrink. Its place is
        // therefore free, and an undo can no longer pick it.
        std::erase(_listSequence, *tile);
        (*tile)->Match();
    }
    // Erased only after the loop, which still walks over these entries. Of four equals the
    // leftmost three go and one stays.
    Sapxep(_listTileMove.erase(first, first + kMatchLength));
    return true;
}

void SlotController::Sapxep(Tiles::const_iterator first) const {
    for (auto tile = first; tile != _listTileMove.end(); ++tile) {
        (*tile)->SetIndex(static_cast<int>(tile - _listTileMove.begin()));
    }
}

}  // namespace Mosaro
