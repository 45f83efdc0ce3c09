/*
 * Checks that the bone figures named by the cat and enemy tables can be read and contain what
 * those tables ask for. Both loops share one cache of figures that lives for a single CheckFigures
 * call, and the first failure ends the check with an exception.
 */
#include "core/tables/figure_check.h"

#include <fmt/core.h>

#include <span>

#include "engine/figure/figure_data.h"
#include "engine/figure/figure_file.h"
#include "platform/asset_error.h"

namespace Pawlind {
namespace {

// Each enemy's figure must have all of these; cats are checked for their skin alone.
constexpr const char* kEnemyAnimations[] = {"idle", "skill", "empty_skill_miu", "behit", "die"};

// Many rows share a figure, which is read once.
using Figures = std::map<std::string, std::unique_ptr<engine::FigureData>>;

// `entry` is the file and row that open the error message, so a figure shared by many rows is
// still reported against the row that needed the missing part.
void CheckLook(Figures& figures, const std::string& entry, const FigureLook& look,
               std::span<const char* const> animations = {}) {
    const auto require = [&](bool holds, std::string_view kind, std::string_view name) {
        if (holds) return;
        throw platform::AssetError(fmt::format("{}: {} has no {} \"{}\"", entry, look.figure, kind, name));
    };
    // Indexing inserts a null pointer for a figure not met before, so null means not read yet. The
    // reference points at the map's own slot, and filling it spares later rows the reading.
    auto& figure = figures[look.figure];
    if (!figure) figure = engine::ReadFigureFile(look.figure);
    require(engine::FindNamed(figure->skins, look.skin), "skin", look.skin);
    for (const char* name : animations)
        require(engine::FindNamed(figure->animations, name), "animation", name);
}

}  // namespace

void CheckFigures(const GameAssets& assets) {
    Figures figures;
    for (const BeastData& cat : assets.beasts.BeastData) {
        CheckLook(figures, fmt::format("config/cat_names.json: [{}]", cat.ID), cat.Character);
    }
    for (const MonsterData& enemy : assets.monsters.Monster) {
        CheckLook(figures, fmt::format("config/monsters.json: [{}]", enemy.ID), enemy.Skeleton,
                  kEnemyAnimations);
    }
}

}  // namespace Pawlind
