/*
 * Draws a tile's slab and icon and swaps their pictures by type, with types from kFirstLootType up
 * getting the loot slab.
 */
#include "tile/board/tile_face.h"

#include "core/theme/basics.h"
#include "engine/motion/tween.h"
#include "tile/levels/tile_rules.h"
#include "tile/tile_config.h"

namespace Mosaro {

namespace theme = Pawlind::theme;

namespace {

constexpr float kTurnSeconds = 0.3f;

}  // namespace

TileFace::TileFace(engine::Node& tile, float iconSize)
    : _slab(theme::AddPicture(tile, "slab", {}, "tile/slab", {kTileSize, kTileSize})),
      _icon(theme::AddIcon(tile, "icon", {0, 5}, "", iconSize)) {}

void TileFace::ShowType(int type) const {
    _slab->SetPicture(type >= kFirstLootType ? "tile/slab_loot" : "tile/slab");
    _icon->SetPicture(GetSpriteBeast(type));
}

void TileFace::Turn() const {
    engine::Node& icon = _icon->GetNode();
    // An earlier turn is stopped first, or it would go on scaling the icon against the new one,
    // which starts from zero width.
    engine::KillTweens(icon);
    TweenScale(icon.SetScale({0, 1}), 1, kTurnSeconds).SetEase(engine::Ease::InOutSine);
}

}  // namespace Mosaro
