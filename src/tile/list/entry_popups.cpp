/*
 * Runs the two popups that can come before a level: one sells turns for gems, the other offers to
 * continue or restart a level. Their texts are filled in again at each showing, since the price,
 * the purchase count and the saved progress change between showings.
 */
#include "tile/list/entry_popups.h"

#include "core/defs/config.h"
#include "core/economy/utils.h"
#include "platform/format.h"
#include "tile/list/level_controller.h"
#include "tile/list/turns.h"
#include "tile/videos.h"

namespace Mosaro {

using platform::Format;

void BuyTurnController::OnCreate() {
    _btnOk->clicked.Connect(*this, &BuyTurnController::Buy);
}

void BuyTurnController::OnShow() {
    _txtNote->SetText(Format("Get {0} turn for {1} gem\nYou've purchase {2} time today",
                             Pawlind::Config::TILE_TURN_PER_DAY, Pawlind::Utils::FormatNumber(Turns::Price()),
                             Turns::PurchasesToday()));
}

void BuyTurnController::Buy() {
    // A failed purchase returns before the popup is hidden, so it stays open under the toast.
    if (!Turns::Buy()) return LevelController::Instance()->ShowToast("Not Enough Gem");
    GetNode().SetActive(false);
}

void ConfirmPlay::OnCreate() {
    _view.btnRestart->clicked.Connect(*this, &ConfirmPlay::RestartGame);
    _view.btnContinue->clicked.Connect(*this, &ConfirmPlay::ContinueGame);
}

void ConfirmPlay::OnShow() {
    const ContinueData saved = GameManager::Files().LoadContinue().value_or(ContinueData{});
    _view.txtProgress->SetText(Format("Level progress <color=#eeb230>{0}</color>%", saved.complete));
    _view.txtTime->SetText(Format("Time remaining <color=#eeb230>{0}</color> sec", saved.remainTime));
}

void ConfirmPlay::ContinueGame() {
    // Entering the level is left to the callback, so tapping Continue changes nothing by itself.
    // Restart calls Enter directly and needs no video.
    WatchVideoFor([this] { Enter(GameManager::Start::Continue); });
}

void ConfirmPlay::Enter(GameManager::Start start) {
    LevelController::Instance()->EnterLevel(start);
    GetNode().SetActive(false);
}

}  // namespace Mosaro
