/*
 * Turns level and continue documents into checked structs, and continue data and goals back into
 * JSON. Reading goes from small field readers through ReadList to the two Read methods, which
 * finish with the checks that concern several fields at once. A value out of range fails the
 * document it came from, so code that receives a LevelData or ContinueData can rely on the ranges.
 * Writing uses WriteList in the same way, with one writer for each kind of entry.
 */
#include "tile/levels/level_data.h"

#include <cmath>
#include <set>

#include "core/tables/table_reading.h"
#include "platform/format.h"
#include "tile/levels/tile_rules.h"

namespace Mosaro {
namespace {

using Pawlind::ReadIntIn;
using platform::JsonView;

// No board that fits the screen comes near these; a file beyond them is damaged.
constexpr int kMaxLayers = 64;
// Limits each list by itself, not the document as a whole; exactly 1000 entries still pass.
constexpr int kMaxTiles = 1000;
constexpr float kMaxCoordinate = 2000;

// Calls one copy of readItem for all entries, in document order. Callers rely on this: a mutable
// lambda can count entries from one call to the next. The size is checked first, so an oversized
// list fails before anything is read from it.
template <class ReadItem>
auto ReadList(const JsonView& list, ReadItem readItem) {
    if (list.Size() > kMaxTiles) list.Fail("too many entries");
    std::vector<decltype(readItem(list))> items;
    for (const JsonView& entry : list.Items()) items.push_back(readItem(entry));
    return items;
}

// The range is tested on the double, before the value is narrowed to a float. Both -2000 and 2000
// are accepted.
float ReadCoordinate(const JsonView& entry) {
    if (std::abs(entry.Double()) > kMaxCoordinate) entry.Fail("off the board");
    return entry.Float();
}

int ReadType(const JsonView& entry) {
    return ReadIntIn(entry["type"], 0, kTileTypeCount - 1);
}

TypeRate ReadRate(const JsonView& entry) {
    return {ReadType(entry), ReadIntIn(entry["rate"], 0, 100)};
}

// Only loot types, 20 to 34, can be goals. A goal without "isDone" has not been reached yet.
Goal ReadGoal(const JsonView& entry) {
    return {ReadIntIn(entry["type"], kFirstLootType, kTileTypeCount - 1), entry.BoolOr("isDone", false)};
}

// Fractions are cut off towards zero, so 149.7 becomes 149 and -149.7 becomes -149. Covers
// compares positions for exact equality, which whole numbers keep dependable.
TileData ReadSavedTile(const JsonView& entry) {
    return {.id = entry["id"].Int(),
            .type = ReadType(entry),
            .layer = ReadIntIn(entry["layer"], 0, kMaxLayers - 1),
            .position = {std::trunc(ReadCoordinate(entry["x"])), std::trunc(ReadCoordinate(entry["y"]))}};
}

// Each removed tile can stand in the bar only once.
std::vector<TileData> ReadBar(const JsonView& list, std::vector<TileData> removed) {
    if (list.Size() > kBarPlaces) list.Fail("more tiles than places");
    // Only the id is taken from the entry; type, layer and position come from the matching removed
    // tile. The list is a copy made for this call, so erasing from it leaves the caller's
    // listTrash whole, and a second entry with the same id finds nothing and fails.
    return ReadList(list, [&removed](const JsonView& entry) {
        const auto found = std::ranges::find(removed, entry["id"].Int(), &TileData::id);
        if (found == removed.end()) entry.Fail("not a removed tile");
        // Copied before the erase, which invalidates the iterator.
        const TileData tile = *found;
        removed.erase(found);
        return tile;
    });
}

// Ids must be unique over the board and the removed tiles together. Bar tiles are not looked at,
// because they repeat entries of listTrash.
void CheckTiles(const ContinueData& data, const JsonView& document) {
    const int layers = data.GetTotalLayerContinue();
    std::set<int> ids;
    for (const auto* list : {&data.listAllTile, &data.listTrash}) {
        for (const TileData& tile : *list) {
            if (!ids.insert(tile.id).second) document.Fail("two tiles share an id");
            // The number of distinct layers serves as the upper bound, which exposes gaps. Tiles
            // on layers 0 and 2 make two layers, so the tile on layer 2 fails.
            if (tile.layer >= layers) document.Fail("a layer has no tile");
        }
    }
    if (data.listAllTile.empty() && data.complete != kFinished) document.Fail("no tile is left to play");
}

template <class Item, class Write>
std::string WriteList(const std::vector<Item>& items, Write write) {
    std::vector<std::string> texts;
    texts.reserve(items.size());
    for (const Item& item : items) texts.push_back(write(item));
    return "[" + platform::Join(texts, ",") + "]";
}

std::string WriteTile(const TileData& tile) {
    return fmt::format(R"({{"id":{},"type":{},"layer":{},"x":{},"y":{}}})", tile.id, tile.type, tile.layer,
                       tile.position.x, tile.position.y);
}

// Writes each tile's place in the bar, not its position on the board: index 0 gives x -300 and
// index 3 gives 0. ReadBar needs only the id and the order of the entries.
std::string WriteBar(const std::vector<TileData>& bar) {
    return WriteList(bar, [next = 0](const TileData& tile) mutable {
        const int index = next++;
        return fmt::format(R"({{"id":{},"type":{},"index":{},"layer":{},"x":{},"y":0}})", tile.id, tile.type,
                           index, tile.layer, BarPlace(index).x);
    });
}

}  // namespace

LevelData LevelData::Read(const JsonView& document) {
    LevelData level{.layers = ReadIntIn(document["layers"], 1, kMaxLayers)};
    // A level's tiles get their place in the list as id, counted from 0, so ids are unique without
    // a check. Their type stays 0 until DealTiles sets it.
    level.tiles = ReadList(document["tiles"], [layers = level.layers, id = 0](const JsonView& entry) mutable {
        return TileData{.id = id++,
                        .layer = ReadIntIn(entry["layer"], 0, layers - 1),
                        .position = {ReadCoordinate(entry["x"]), ReadCoordinate(entry["y"])}};
    });
    level.rates = ReadList(document["rate"], ReadRate);
    level.items = ReadList(document["items"], ReadGoal);
    // DealTiles draws from the rates to fill up its types, so it needs at least one.
    if (level.tiles.empty() || level.rates.empty()) document.Fail("there is nothing to deal");
    if (document.Has("record")) level.record = ReadIntIn(document["record"], 0);
    return level;
}

ContinueData ContinueData::Read(const JsonView& document) {
    ContinueData data{.remainTime = ReadIntIn(document["remainTime"], 0),
                      .complete = ReadIntIn(document["complete"], 0, kFinished),
                      .rewarded = document.BoolOr("rewarded", false)};
    data.listAllTile = ReadList(document["listAllTile"], ReadSavedTile);
    data.listTrash = ReadList(document["listTrash"], ReadSavedTile);
    // Must follow the reading of listTrash, in which the bar's ids are looked up.
    data.tileMoves = ReadBar(document["tileMoves"], data.listTrash);
    data.items = ReadList(document["items"], ReadGoal);
    CheckTiles(data, document);
    return data;
}

// The keys must stay the ones that ContinueData::Read asks for. Doubled braces stand for single
// ones in the output.
std::string ContinueData::ToJson() const {
    return fmt::format(R"({{"remainTime":{},"complete":{},"rewarded":{},"listAllTile":{},"listTrash":{},)"
                       R"("tileMoves":{},"items":{}}})",
                       remainTime, complete, rewarded, WriteList(listAllTile, WriteTile),
                       WriteList(listTrash, WriteTile), WriteBar(tileMoves), GoalsToJson(items));
}

int ContinueData::GetTotalLayerContinue() const {
    // The set starts with a layer that is counted anyway, or with 0 when the board is empty, so
    // the result is at least 1.
    std::set<int> layers{listAllTile.empty() ? 0 : listAllTile.front().layer};
    for (const auto* list : {&listAllTile, &listTrash}) {
        for (const TileData& tile : *list) layers.insert(tile.layer);
    }
    return static_cast<int>(layers.size());
}

std::string GoalsToJson(const std::vector<Goal>& goals) {
    return WriteList(goals, [](const Goal& goal) {
        return fmt::format(R"({{"type":{},"isDone":{}}})", goal.type, goal.isDone);
    });
}

}  // namespace Mosaro
