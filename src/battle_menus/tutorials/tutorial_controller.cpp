/*
 * Runs the lesson as a chain in which each step starts the next, by a tap's callback or a routine.
 * ButtonWorldShow and Delay both enter at ButtonWorldShowIE, which pops up the large button; a tap
 * then flies it to the HUD, and two focus steps lead through the battle screen to the map. The
 * TutMain preference carries the result over to later starts.
 */
#include "battle_menus/tutorials/tutorial_controller.h"

#include "battle/save/crush_string_helper.h"
#include "battle_menus/map_scene.h"
#include "battle_menus/tutorials/world_button.h"
#include "core/defs/string_define.h"
#include "core/screens/screen_manager.h"
#include "core/store/player_prefs_helper.h"
#include "core/tables/game_assets.h"
#include "core/theme/basics.h"
#include "engine/scene/scene_manager.h"
#include "merge/main_plan.h"
#include "merge/tutorial/lessons.h"
#include "meta/carousel/drag_battle.h"

namespace battle {
namespace {

using Pawlind::PlayerPrefsHelper;

constexpr int kButtonLevel = 6;

bool HasEarnedButton() {
    const int highest = PlayerPrefsHelper::GetInt(Pawlind::StringDefine::HIGHEST_LEVEL_BEAST);
    // Either is enough: a recorded lesson counts whatever the beasts' level, and a beast of level
    // 6 counts without the lesson.
    return PlayerPrefsHelper::GetInt(CrushStringHelper::TutMain) == 1 ||
           Pawlind::GameAssets::Instance().beasts.NearestBeast(highest).Level >= kButtonLevel;
}

}  // namespace

void TutorialController::OnFirstFrame() {
    TutBase::OnFirstFrame();
    if (HasEarnedButton()) _way.worldBtnTarget->SetActive(true);
}

void TutorialController::ButtonWorldShow() {
    // Written before anything plays, so a lesson cut short still counts and the HUD button is
    // shown at the next start.
    PlayerPrefsHelper::SetInt(CrushStringHelper::TutMain, 1);
    Finish();
    StartRoutine(ButtonWorldShowIE());
}

engine::Routine TutorialController::Delay() {
    co_await engine::Seconds(5);
    _worldBtn->SetActive(false);
    co_await ButtonWorldShowIE();
}

engine::Routine TutorialController::ButtonWorldShowIE() {
    co_await engine::Until([] { return !Pawlind::Lessons::IsRunning(); });
    Pawlind::Lessons::Begin(Overlay().guard->SetActive(true));
    ShowText("");
    co_await PopWorldButton(_worldBtn);
    EndButtonWorldShow();
}

void TutorialController::EndButtonWorldShow() {
    ShowText("Click here to continue!", [this] {
        // Passes no callback, so a further tap during the flight has no second flight to start.
        ShowText("");
        StartRoutine(ButtonWorldToTarget());
    });
}

engine::Routine TutorialController::ButtonWorldToTarget() {
    co_await FlyWorldButton(_worldBtn, _way.worldBtnTarget);
    HideText();
    // The flight has to end first, since its last act is to activate the target that this focus
    // points at.
    ShowFocus(*_way.worldBtnTarget, [this] { ShowBattle(); });
}

void TutorialController::ShowBattle() {
    Pawlind::ScreenManager::Instance()->ActiveScreen(Pawlind::SCREEN::BATTLE);
    OnClickBattleAtMain();
}

void TutorialController::OnClickBattleAtMain() {
    // The player may have left the carousel on a mode with another Enter, or none.
    if (auto* modes = Pawlind::DragBattle::Instance()) modes->Feature(Pawlind::DragBattle::kCrush);
    ShowFocus(*_way.goToBattleBtn, [this] {
        HideHand();
        StartRoutine(OnClickCrushBtn());
    });
}

// Only the first lesson opens the map; a later one leaves the player at the Enter button.
engine::Routine TutorialController::OnClickCrushBtn() {
    // The exchange yields false once and leaves true behind, so this controller opens the map a
    // single time.
    if (!std::exchange(_startBattle, true)) OpenMap();
    co_await engine::Until([] { return !engine::Scenes().IsLoading(); });
    Finish();
}

TutorialController& BuildTutorialController(engine::Node& parent, const WayToMap& way) {
    engine::Node& root = Pawlind::theme::AddLayer(parent, "battle_lesson");
    root.SetSortingOrder(Pawlind::MainPlan::kOverScreensOrder);
    // A statement of its own, so the overlay's nodes are added before the world button; as
    // arguments of one call their order would be unspecified.
    const TutBase::View overlay = AddTutorialOverlay(root);
    return root.Add<TutorialController>(overlay, AddWorldButton(root), way);
}

}  // namespace battle
