/*
 * Puts the map scene together: first the layers, then the panels in them, then the tutorial that
 * refers to those panels. Each builder takes the panels it opens as references, so a panel has to
 * be built before the ones that lead to it. The layers fix what covers what, whatever the order in
 * which they are filled later.
 */
#include "battle_menus/map_scene.h"

#include "battle/hud/result_panels.h"
#include "battle_menus/beasts/monster_list.h"
#include "battle_menus/dialogs/dialogs.h"
#include "battle_menus/map/map_controller.h"
#include "battle_menus/prepare/prepare_panel.h"
#include "battle_menus/reveal/panel_receive.h"
#include "battle_menus/rewards/chapter_reward_panel.h"
#include "battle_menus/rewards/stage_info_panel.h"
#include "battle_menus/shop/shop_panel.h"
#include "battle_menus/stages/stage_panel.h"
#include "battle_menus/team/team_build_panel.h"
#include "battle_menus/team_panels.h"
#include "battle_menus/tutorials/tutorial_map.h"
#include "core/theme/basics.h"
#include "engine/scene/scene_manager.h"

namespace battle {

using engine::Node;
using Pawlind::theme::AddLayer;

void BuildMapScene(engine::Scene& scene) {
    // From back to front.
    Node& canvas = scene.Canvas();
    Node& regions = AddLayer(canvas, "regions");
    Node& stageList = AddLayer(canvas, "stages");
    Node& overStages = AddLayer(canvas, "over_stages");
    // Filled at once, because the prepare panel, the stage panel and the map all need references
    // to these panels. The layer still lies over "over_stages", which gets its content later.
    const TeamPanels team = BuildTeamPanels(AddLayer(canvas, "panels"));
    Node& dialogs = AddLayer(canvas, "dialogs");

    // One notice dialog serves both the prepare panel and the stage panel.
    ConfirmDialog& notice = BuildConfirmDialog(dialogs);
    PreparePanel& prepare = BuildPreparePanel(overStages, team.editor.GetNode(), notice);
    // The fields of a braced list are evaluated from top to bottom, so moving one that calls a
    // builder also changes the order of the nodes within its layer.
    StagePanel& stages =
        BuildStagePanel(stageList, {.buyDialog = BuildBuyDialog(dialogs),
                                    .buyCurrencyDialog = BuildBuyCurrencyDialog(dialogs),
                                    .confirmDialog = notice,
                                    .panelWin = BuildPanelWin(overStages, WinPanelKind::Sweep),
                                    .preparePanel = prepare,
                                    .stageInfoPanel = BuildStageInfoPanel(overStages),
                                    .teamBuildPanel = team.editor.GetNode(),
                                    .shopPanel = team.shop.GetNode()});
    MapController& map =
        BuildMap(regions, {.stagePanel = stages,
                           .chapterRewardPanel = BuildChapterRewardPanel(overStages, team.reveal).GetNode(),
                           .shopPanel = team.shop.GetNode(),
                           .listMonsterPanel = team.list.GetNode()});
    // Comes last, since it needs the map, the stages and the team panels to exist.
    BuildTutorialMap(canvas,
                     {map, stages, prepare, team.shop, team.reveal.GetNode(), team.editor, team.detail});
}

void OpenMap() {
    engine::Scenes().Load(kMapScene, engine::LoadMode::Additive);
}

}  // namespace battle
