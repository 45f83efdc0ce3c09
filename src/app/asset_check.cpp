/*
 * Reads the packaged files on the built list and then the game's tables, and stops with an
 * exception at the first fault. Files come first, so a missing or cut one is named as such before
 * a table trips over it. Play runs this on a second thread while the window opens, and waits for
 * it before a Game is made.
 */
#include "app/asset_check.h"

#include "battle/manager/content_check.h"
#include "battle_menus/shop/shop_datas.h"
#include "core/defs/config.h"
#include "core/tables/figure_check.h"
#include "engine/scene/engine.h"
#include "merge/board/board_config.h"
#include "meta/common/gem_terms.h"
#include "meta/shop_kit/shop_catalog.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/json.h"
#include "tile/levels/level_data.h"
#include "tile/tile_config.h"

namespace Pawlind {
namespace {

std::string Read(const std::string& path) {
    auto contents = platform::ReadFile(path);
    if (!contents) throw platform::AssetError(path + ": the file is missing or unreadable");
    return std::move(*contents);
}

void CheckFile(const std::string& path) {
    const std::string contents = Read(path);
    if (path.ends_with(".json")) platform::JsonView::Parse(contents, path);
    // An SVG cut short has lost its closing tag, and an Ogg stream opens with the bytes OggS.
    // Kinds other than these and JSON need only be readable.
    if ((path.ends_with(".svg") && contents.rfind("</svg>") == std::string::npos) ||
        (path.ends_with(".ogg") && !contents.starts_with("OggS"))) {
        throw platform::AssetError(path + ": the file is damaged");
    }
}

void CheckFiles() {
    const std::string list = Read(platform::BuiltAssetPath("assets.txt"));
    // Trimmed first, so that a newline after the last name does not yield an empty one.
    for (const std::string& name : platform::Split(platform::Trim(list), '\n')) {
        // A tune is listed as .abc but checked as built: a.abc is looked for as a.ogg among the
        // built assets.
        CheckFile(name.ends_with(".abc")
                      ? platform::BuiltAssetPath(platform::ReplaceAll(name, ".abc", ".ogg"))
                      : platform::AssetPath(name));
    }
}

// Tables are otherwise read at first need, which may be hours into a game.
void CheckTables() {
    // The battle keeps its skills as game state, so it needs a game to read them in.
    const engine::Engine scratch;
    CheckFigures(GameAssets::Instance());
    BoardConfig::Instance();
    ShopCatalog::Instance();
    GemTerms::Instance();
    battle::CheckContent();
    battle::ShopDatas::Instance();
    Mosaro::TileConfig::Instance();
    // Levels count from 1 and the last is included, so the files run from 1.json to the one
    // numbered LEVEL_TILE.
    for (int level = 1; level <= Config::LEVEL_TILE; ++level) {
        Mosaro::LevelData::Read(platform::JsonView::LoadAsset(fmt::format("tile_levels/{}.json", level)));
    }
}

}  // namespace

void CheckAssets() {
    CheckFiles();
    CheckTables();
}

}  // namespace Pawlind
