/*
 * Wires the buttons of the popups that stand over a stopped clock. Quitting from the pause popup
 * leads to the level list, by way of the confirm popup unless the level is already finished. What
 * becomes of the play is settled just before ShowLevel: it is saved, or its data are cleared, and
 * giving up after a time-out also pays for the tiles taken.
 */
#include "tile/clock/clock_popups.h"

#include "core/profile/c_player.h"
#include "core/store/save_system.h"
#include "platform/format.h"
#include "platform/log.h"
#include "tile/board/game_manager.h"
#include "tile/clock/header.h"
#include "tile/list/level_controller.h"
#include "tile/videos.h"

namespace Mosaro {

void PauseController::OnCreate() {
    _view.btnResume->clicked.Connect(*Header::Instance(), &Header::Resume);
    _view.btnQuit->clicked.Connect(*this, &PauseController::Quit);
}

void PauseController::OnShow() {
    _view.txtRemainTime->SetText(
        platform::Format("Time remaining\n{0} sec", Header::Instance()->GetTimeCount()));
}

void PauseController::Quit() {
    platform::LogInfo("{}", Pawlind::SaveSystem::Load(GameManager::Files().ContinuePath()).value_or(""));
    // A replay has nothing to keep or to drop.
    if (GameManager::Files().IsFinished()) return ShowLevel(GetNode());
    _view.confirmQuitController->SetActive(true);
    GetNode().SetActive(false);
}

void ConfirmQuitController::OnCreate() {
    _btnYes->clicked.Connect(*this, &ConfirmQuitController::Yes);
    _btnNo->clicked.Connect(*this, &ConfirmQuitController::No);
}

void ConfirmQuitController::Yes() {
    // Both calls read the board as it stands, so they run before the level list takes over.
    GameManager::Instance()->UnlockIfFarEnough();
    GameManager::Instance()->SaveDataToContinue();
    ShowLevel(GetNode());
}

void ConfirmQuitController::No() {
    GameManager::Files().ClearLevelData();
    ShowLevel(GetNode());
}

void TimeUp::OnCreate() {
    _btnClose->clicked.Connect(*this, &TimeUp::Hide);
    _btnWatchVideo->clicked.Connect(*this, &TimeUp::WatchVideo);
}

void TimeUp::Hide() {
    Pawlind::CPlayer::AddMCoin(GameManager::Instance()->TileCoins());
    GameManager::Files().ClearLevelData();
    ShowLevel(GetNode());
}

void TimeUp::WatchVideo() {
    WatchVideoFor([this] {
        // The extra seconds are added to what is left, about zero here. Starting the clock also
        // lets the play's delayed steps go on.
        Header::Instance()->BuyTime();
        GetNode().SetActive(false);
    });
}

}  // namespace Mosaro
