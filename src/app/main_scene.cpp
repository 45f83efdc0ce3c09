/*
 * Builds the main scene's node tree in one pass. AddLayers makes the layers, and the steps after
 * it hand them to builders from other folders, which hang their nodes there. Later steps reach for
 * what earlier ones built, through Instance(), GetInChildren or a node's name, and use it at once.
 * So the order in BuildMainScene matters: the board and HUD first, then screens and shops, and
 * last the lessons that point at them.
 */
#include "app/main_scene.h"

#include "account/panels/panels_layout.h"
#include "battle/data/game_data.h"
#include "battle/rules/reward_helper.h"
#include "battle_menus/beasts/monster_list.h"
#include "battle_menus/entry/select_battle_controller.h"
#include "battle_menus/team_panels.h"
#include "battle_menus/tutorials/new_tut.h"
#include "battle_menus/tutorials/tutorial_controller.h"
#include "core/effects/effect_manager.h"
#include "core/screens/screen_manager.h"
#include "core/sound/sound_manager.h"
#include "core/theme/basics.h"
#include "engine/render/text.h"
#include "engine/scene/scene.h"
#include "merge/bat/bat_man.h"
#include "merge/board/game_manager.h"
#include "merge/boosts/boost_manager.h"
#include "merge/enemies/enemy_manager.h"
#include "merge/free_boosts/free_boost_ctrl.h"
#include "merge/hud/ui_manager.h"
#include "merge/main_plan.h"
#include "merge/tutorial/tutorial.h"
#include "merge/upgrades/upgrade_tutorial_ctrl.h"
#include "meta/ascend/ascend_scr.h"
#include "meta/big_cat/big_beast_src.h"
#include "meta/book/book_screen.h"
#include "meta/boost_shop/boost_ads.h"
#include "meta/boost_shop/boost_screen.h"
#include "meta/calendar/daily_reward_scr.h"
#include "meta/enemy_rewards/boss_complete.h"
#include "meta/enemy_rewards/tooltip_enemy_scr.h"
#include "meta/game_over/game_over_controller.h"
#include "meta/gem_shop/iap_scr.h"
#include "meta/new_cat/new_beast_scr.h"
#include "meta/offline/offline_reward_scr.h"
#include "meta/profile/career_scr.h"
#include "meta/quests/daily_quest_ctrl.h"
#include "meta/rating/rating_controller.h"
#include "meta/side_menu/option.h"
#include "meta/soul_shop/shop_soul_src.h"
#include "meta/star_shop/star_shop_src.h"
#include "meta/vip/vip_controller.h"

namespace Pawlind {
namespace {

using engine::Node;

// The scene's layers, from back to front. Each fills the canvas; merge/main_plan.h shares out its height.
struct Layers {
    // These are references to nodes on the canvas, so a const Layers still lets a builder add
    // children, and the struct itself need not outlive BuildMainScene.
    Node& backdrop;
    // The enemy and its bar.
    Node& arena;
    Node& board;
    Node& hud;
    // What opens over the board without being a screen.
    Node& popups;
    // The screen manager's node: each child carries a BaseScreen.
    Node& screens;
    Node& tutorial;
    Node& toast;
};

Layers AddLayers(Node& canvas) {
    using theme::AddLayer;
    // The initialisers run in the order written, which is the order the layers join the canvas.
    // Popups, tutorial and toast also get a sorting order of their own.
    return {.backdrop = AddLayer(canvas, "backdrop"),
            .arena = AddLayer(canvas, "arena"),
            .board = AddLayer(canvas, "board"),
            .hud = AddLayer(canvas, "hud"),
            .popups = AddLayer(canvas, "popups").SetSortingOrder(kPopupOrder),
            .screens = BuildScreenManager(canvas).GetNode(),
            .tutorial = AddLayer(canvas, "tutorial").SetSortingOrder(MainPlan::kLessonOrder),
            .toast = AddLayer(canvas, "toast").SetSortingOrder(MainPlan::kToastOrder)};
}

// The board, the enemies, the boosts and the HUD.
void AddMergeGame(const Layers& layers) {
    BuildBackdrop(layers.backdrop);
    // This makes the UIManager that later steps fetch through Instance().
    UIManager& hud = BuildHud(layers.hud, layers.toast);
    hud.hasChapterRewards = battle::RewardHelper::CheckHasChapterRewards;
    BuildBoard(layers.board);
    // The enemy is built first and then the game-over popup, whose node it is handed.
    BuildEnemy(layers.arena, hud).SetGameOverPopup(BuildGameOver(layers.popups).GetNode());
    BuildBoostManager(layers.hud);
    BuildFreeBoosts(layers.hud, layers.popups, layers.tutorial);
    BuildBat(layers.hud, layers.popups);
    // The gem icon is dereferenced here, so the HUD must already stand.
    BuildEffectManager(layers.toast, *hud.View().gemIcon);
}

// The side menu with what it opens, and the profile.
void AddSideMenu(const Layers& layers) {
    UIManager& hud = *UIManager::Instance();
    // The profile takes the text under the board's node named income, so the board has to be built
    // by now and must keep that name.
    BuildProfile(layers.popups, hud.View(), *layers.board.Find("income")->GetInChildren<engine::Text>());
    BuildQuests(layers.popups, layers.toast, hud.View());
    // The button comes first because both the calendar and the side menu take it. The calendar is
    // in turn an argument of BuildSideMenu, and so is ready before the menu is.
    UIButton& daily = AddHudOpener(hud.View(), HudPlace::Drawer, "daily", "icons/calendar", "Daily");
    BuildSideMenu(hud, daily, BuildCalendar(layers.popups, daily).GetNode());
    // Rating lies among the screens and not the popups, as a request for it is answered through
    // the ScreenManager.
    BuildRating(layers.screens, hud.View());
}

void AddPopups(const Layers& layers) {
    BuildEnemyTooltip(layers.popups);
    BuildBossComplete(layers.popups);
    BuildOfflineReward(layers.popups);
}

void AddBattleHome(const Layers& layers) {
    auto& entry = battle::BuildSelectBattle(layers.screens);
    Node& list = battle::BuildHomeTeamPanels(layers.screens).list.GetNode();
    // list is a reference, so the capture refers to the node itself and not to a local that ends
    // with this function.
    entry.monsterListRequested.Connect(list, [&list] { list.SetActive(true); });
}

void AddScreens(const Layers& layers) {
    BuildAscendScreen(layers.screens);
    BuildBookScreen(layers.screens);
    BuildBigCatOffer(layers.screens);
    // AddTutorials looks this screen up again, as AddBattleLesson does the battle entry and
    // NewBeastScr, so all three must be built before the lessons.
    BuildUpgradeScreen(layers.screens);
    AddBattleHome(layers);
    BuildNewBeastScr(layers.screens);
}

void AddBattleLesson(const Layers& layers, const HudView& hud) {
    const auto& entry = layers.screens.GetInChildren<battle::SelectBattleController>()->Widgets();
    // The way has two stops: the battle button on the HUD, then the button on the entry screen
    // that goes to the battle. Both lessons below are given the same one.
    const battle::WayToMap way{hud.battle->GetNode(), entry.goToBattleBtn->GetNode()};
    battle::BuildNewTut(layers.tutorial, way);
    auto& lesson = battle::BuildTutorialController(layers.tutorial, way);
    layers.screens.GetInChildren<NewBeastScr>()->worldButtonEarned.Connect(
        lesson, &battle::TutorialController::ButtonWorldShow);
}

void AddShops(const Layers& layers) {
    const HudView& hud = UIManager::Instance()->View();
    BuildBoostButtons(hud);
    BuildBoostScreen(layers.screens);
    BuildGemShop(layers.screens);
    BuildSoulShop(layers.screens);
    BuildStarShop(layers.screens);
    BuildVipScreen(layers.screens, hud);
}

void AddTutorials(const Layers& layers) {
    const HudView& hud = UIManager::Instance()->View();
    // The boost screen comes from AddShops, which must have run.
    const Node& shop = layers.screens.GetInChildren<BoostScreen>()->GetNode();
    // boost0 and back are names of nodes inside the boost screen; a rename there has to be
    // followed here.
    const TutorialTargets targets{.buy = hud.buy->GetNode(),
                                  .boostButton = hud.boost->GetNode(),
                                  .freeBoostSlots = FreeBoostCtrl::Instance()->GetNode(),
                                  .damageBoost = shop.Find("boost0"),
                                  .closeShop = shop.Find("back")};
    BuildTutorial(layers.tutorial, *GameManager::Instance(), targets);
    AddBattleLesson(layers, hud);
    BuildUpgradeTutorial(layers.tutorial, *hud.upgrade, *layers.screens.GetInChildren<UpgradeScreen>());
}

}  // namespace

void BuildMainScene(engine::Scene& scene) {
    battle::GameData::OnEnable();
    scene.Canvas().AddChild("sound").Add<SoundManager>();
    const Layers layers = AddLayers(scene.Canvas());
    AddMergeGame(layers);
    AddSideMenu(layers);
    AddPopups(layers);
    AddScreens(layers);
    AddShops(layers);
    // The account panels are given the canvas itself, not one of the layers.
    account::BuildAccountPanels(scene.Canvas());
    AddTutorials(layers);
}

}  // namespace Pawlind
