/*
 * Shows how a play ended, lost or won, with a summary common to both popups, and pays its coins.
 * After a loss the coins are held in _mCoin and paid on quitting or restarting, since a revive
 * goes on with the same play and the next loss counts its tiles afresh. After a win they are paid
 * as soon as the popup shows. Doubling follows suit: it raises the held sum after a loss, and pays
 * the same sum once more after a win.
 */
#include "tile/endings/endings.h"

#include "core/profile/c_player.h"
#include "platform/format.h"
#include "tile/board/aids.h"
#include "tile/board/game_manager.h"
#include "tile/clock/header.h"
#include "tile/list/level_controller.h"
#include "tile/loot/loot_goals.h"
#include "tile/tile_config.h"
#include "tile/videos.h"

namespace Mosaro {

using Pawlind::CPlayer;
using platform::Format;

void Summary::Show() const {
    const GameManager& game = *GameManager::Instance();
    txtTime->SetText(Format("Time {0} sec", Header::Instance()->GetTimeFinish()));
    const LevelFiles files = GameManager::Files();
    txtRecord->SetText(files.HasRecord() ? Format("Record {0} sec", files.GetRecord()) : "Not record");

    const std::vector<int>& rewarded = game.GetGoals().Rewarded();
    txtNote->SetActive(!rewarded.empty());
    for (std::size_t i = 0; i < listItem.size(); ++i) {
        // Rows beyond the rewards are hidden, and rewards beyond the rows aren't shown: with two
        // rewards, rows 0 and 1 show and the rest go.
        listItem[i].root->SetActive(i < rewarded.size());
        if (i >= rewarded.size()) continue;
        const int amount = TileConfig::Instance().loot.GetAmountBuyType(CPlayer::currentLevel(), rewarded[i]);
        const bool isSoul = rewarded[i] == static_cast<int>(Pawlind::TileLoot::Soul);
        listItem[i].UpdateIcon(rewarded[i]);
        listItem[i].UpdateText(std::to_string(amount) + (isSoul ? "p" : ""));
    }

    txtMcoin->SetText(std::to_string(game.TileCoins()));
    btnX2MCoin->GetNode().SetActive(IsVideoReady());
}

void Summary::ShowDoubled(int coins) const {
    btnX2MCoin->GetNode().SetActive(false);
    txtMcoin->SetText(std::to_string(coins));
}

void GameOverController::OnCreate() {
    _view.btnQuit->clicked.Connect(*this, &GameOverController::BackToLevel);
    _view.btnRestart->clicked.Connect(*this, &GameOverController::RestartGame);
    _view.btnContinue->clicked.Connect(*this, &GameOverController::UseReviveToContinue);
    _view.btnWatchAds->clicked.Connect(*this, &GameOverController::WatchAdsToContinue);
    _view.summary.btnX2MCoin->clicked.Connect(*this, &GameOverController::GetX2MCoin);
}

void GameOverController::OnShow() {
    const GameManager& game = *GameManager::Instance();
    // The bar can overflow while the clock runs. Stopped, it can't time out under this popup, and
    // the play's delayed steps wait.
    Header::Instance()->allowCount = false;
    game.UnlockIfFarEnough();
    _mCoin = game.TileCoins();
    _view.txtProgress->SetText(Format("{0}%", game.GetBoard().GetProgress()));
    _view.summary.Show();

    const int revives = CPlayer::GetRevival();
    _view.btnContinue->GetNode().SetActive(revives > 0);
    _view.btnContinue->SetLabel(Format("Use\n({0})", revives));
    _view.btnWatchAds->GetNode().SetActive(revives <= 0 && IsVideoReady());
}

void GameOverController::BackToLevel() {
    GameManager::Files().ClearLevelData();
    CPlayer::AddMCoin(_mCoin);
    ShowLevel(GetNode());
}

void GameOverController::RestartGame() {
    // The new deal runs on the seconds that were left.
    GameManager::Instance()->StartGame(GameManager::Start::NewGame);
    // StartGame has cleared the board, so TileCoins would give 0 by now; the held sum is what the
    // lost play was worth.
    CPlayer::AddMCoin(_mCoin);
    GetNode().SetActive(false);
}

void GameOverController::WatchAdsToContinue() {
    WatchVideoFor([this] { Revive(); });
}

void GameOverController::UseReviveToContinue() {
    CPlayer::AddRevival(-1);
    Revive();
}

void GameOverController::Revive() {
    GameManager::Instance()->GetAids().RestartWhenGameOver();
    GetNode().SetActive(false);
}

void GameOverController::GetX2MCoin() {
    WatchVideoFor([this] {
        // ShowDoubled hides the button, so that the sum isn't doubled again: 12 held becomes 24,
        // and is paid on leaving.
        _mCoin *= 2;
        _view.summary.ShowDoubled(_mCoin);
    });
}

void LevelComplete::OnCreate() {
    _view.btnReplay->clicked.Connect(*this, &LevelComplete::ReplayGame);
    _view.btnNext->clicked.Connect(*this, &LevelComplete::Hide);
    _view.summary.btnX2MCoin->clicked.Connect(*this, &LevelComplete::GetX2MCoin);
}

void LevelComplete::OnShow() {
    const GameManager& game = *GameManager::Instance();
    GameManager::UnlockNextLevel();
    game.SaveDataToContinue();
    const int time = Header::Instance()->GetTimeFinish();
    const LevelFiles files = GameManager::Files();
    // The record is stored before the summary reads it, so a first or faster win shows its own
    // time. An equal time leaves the record alone.
    if (!files.HasRecord() || time < files.GetRecord()) files.SaveRecordToOrigin(time);
    CPlayer::AddMCoin(game.TileCoins());

    _view.txtLevel->SetText(Format("Complete Level {0}", CPlayer::currentLevel()));
    _view.summary.Show();
}

void LevelComplete::Hide() {
    ShowLevel(GetNode());
}

void LevelComplete::ReplayGame() {
    GameManager::Instance()->StartGame(GameManager::Start::NewGame);
    // A new game leaves the time as it was, so it is allotted anew here; the clock itself is
    // started by the delayed step of the new deal.
    Header::Instance()->ResetTime();
    GetNode().SetActive(false);
}

void LevelComplete::GetX2MCoin() {
    WatchVideoFor([this] {
        const int coins = GameManager::Instance()->TileCoins();
        // The plain sum was paid when the popup was shown, so it is added just once more: 90 then
        // and 90 now, shown as 180.
        CPlayer::AddMCoin(coins);
        _view.summary.ShowDoubled(coins * 2);
    });
}

}  // namespace Mosaro
