/*
 * Builds cat figures from the table entry nearest to id 0 and changes their looks afterwards by
 * skin alone, so the figure asset has to hold every skin that DressAs puts on it.
 */
#include "merge/board/cat_figure.h"

#include "core/tables/game_assets.h"

namespace Pawlind {

engine::Figure& AddCatFigure(engine::Node& parent, std::string name, engine::Vec2 at, float scale) {
    const FigureLook& look = GameAssets::Instance().beasts.NearestBeast(0).Character;
    auto& figure =
        parent.AddChild(std::move(name), at).SetScale(scale).Add<engine::Figure>(look.figure, look.skin);
    figure.SetAnimation(0, "Sit_Idle", true);
    return figure;
}

void DressAs(engine::Figure& figure, int id) {
    figure.SetSkin(GameAssets::Instance().beasts.NearestBeast(id).Character.skin);
}

}  // namespace Pawlind
