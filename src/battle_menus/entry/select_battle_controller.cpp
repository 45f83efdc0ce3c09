/*
 * Connects the battle screen's buttons and keeps the red dot on Enter up to date. The dot is
 * worked out anew when the screen shows, the map closes or the featured mode changes, since each
 * of these can alter the answer.
 */
#include "battle_menus/entry/select_battle_controller.h"

#include "battle/rules/reward_helper.h"
#include "core/events/game_events.h"
#include "core/screens/screen_manager.h"

namespace battle {

void SelectBattleController::OnCreate() {
    _view.btnBack->clicked.Connect(*this,
                                   [this] { Pawlind::ScreenManager::Instance()->DeActiveScreen(Screen); });
    _view.monsterList->clicked.Connect(*this, [this] { monsterListRequested.Emit(); });
    Pawlind::Events().Register(Pawlind::EventID::BackFromMap, *this, [this] { BackToMap(); });
    _view.modes->modeChanged.Connect(*this, [this](int) { RefreshRedDot(); });
}

void SelectBattleController::RefreshRedDot() const {
    // Enter is shared by the modes, and the rewards are the battle mode's.
    const bool battleFeatured = _view.modes->CurrentMode() == Pawlind::DragBattle::kCrush;
    // The rewards are looked up only while the battle mode is featured.
    _view.redDotIcon->SetActive(battleFeatured && RewardHelper::CheckHasChapterRewards());
}

}  // namespace battle
