/*
 * Leads the player to the map through a chain of taps. Each time it is shown the world button pops
 * up, a message waits for a tap, and the button flies to its target; the mask and hand then point
 * at that target and next at the battle button, whose step opens the map. Each step sets up the
 * one after it through a routine, a callback or an event.
 */
#include "battle_menus/tutorials/new_tut.h"

#include "battle_menus/map_scene.h"
#include "battle_menus/tutorials/world_button.h"
#include "core/events/game_events.h"
#include "core/screens/screen_manager.h"
#include "core/theme/theme.h"
#include "merge/main_plan.h"

namespace battle {

using namespace Pawlind::theme;
using Pawlind::EventID;

void NewTut::OnCreate() {
    _view.messageBox->clicked.Connect(*this, &NewTut::OnClickNextTutorial);
    Pawlind::Events().Register(EventID::OnClickBattleAtMain, *this, [this] { OnClickBattleAtMain(); });
}

engine::Routine NewTut::ButtonWorldShow() {
    co_await PopWorldButton(_view.worldBtn);
    EndButtonWorldShow();
}

void NewTut::EndButtonWorldShow() {
    _view.messageBox->GetNode().SetActive(true);
    _view.continueTxt->SetActive(true);
    _canNextAction = true;
}

void NewTut::OnClickNextTutorial() {
    // The flag is spent by the first tap. Otherwise a second tap during the flight would start
    // another one.
    if (!std::exchange(_canNextAction, false)) return;
    _view.continueTxt->SetActive(false);
    StartRoutine(ButtonWorldToTarget());
}

engine::Routine NewTut::ButtonWorldToTarget() {
    co_await FlyWorldButton(_view.worldBtn, _view.way.worldBtnTarget);
    _view.messageBox->GetNode().SetActive(false);
    ShowMask(*_view.way.worldBtnTarget, ShowBattle);
}

void NewTut::ShowBattle() {
    // This also drives the tutorial on: OnClickBattleAtMain answers the event by moving the mask
    // to the next button.
    Pawlind::Events().Post(EventID::OnClickBattleAtMain);
    Pawlind::ScreenManager::Instance()->ActiveScreen(Pawlind::SCREEN::BATTLE);
}

void NewTut::OnClickBattleAtMain() {
    ShowMask(*_view.way.goToBattleBtn, OnClickCrushBtn);
}

void NewTut::OnClickCrushBtn() {
    OpenMap();
}

void NewTut::ShowMask(const Node& control, std::function<void()> action) {
    _view.mask->SetActive(true).SetPosition(control.Position());
    _view.hand->SetActive(true).SetPosition(control.Position());
    // One button serves each step in turn. Without the clearing, a tap on the second step would
    // also run ShowBattle from the first.
    _view.maskBtn->clicked.Clear();
    _view.maskBtn->clicked.Connect(*this, std::move(action));
}

NewTut& BuildNewTut(Node& parent, const WayToMap& way) {
    Node& root = AddLayer(parent, "battle_hint").SetSortingOrder(Pawlind::MainPlan::kOverScreensOrder);
    NewTut::View view{.way = way, .worldBtn = AddWorldButton(root.SetActive(false))};
    view.mask = AddShadeWithHole(root).SetActive(false);
    // As a child of the mask, the tap area moves and hides with it.
    view.maskBtn = view.mask->AddChild("mask_tap", {}, {230, 230}).Add<engine::Button>();
    view.hand = AddTapHand(root, "hand", {}).SetActive(false);

    Node& box = AddPanel(root, "hint_box", {0, -380}, {860, 220}).SetActive(false);
    view.continueTxt =
        AddLabel(box, "continue", {0, 4}, "Click here to continue!", {.style = Heading}).GetNode();
    view.messageBox = box.Add<engine::Button>();
    return root.Add<NewTut>(view);
}

}  // namespace battle
