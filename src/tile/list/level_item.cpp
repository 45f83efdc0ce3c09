/*
 * Shows one level's card from its files and decides what a tap on it does. LoadData keeps the
 * progress in _complete, and PlayGame later chooses by that value, so a card must be loaded again
 * after a play. A finished level whose puzzle piece is still owed starts a short wait, in which
 * taps are ignored, and then hands the piece over.
 */
#include "tile/list/level_item.h"

#include "core/profile/c_player.h"
#include "platform/format.h"
#include "platform/log.h"
#include "tile/levels/paid_notes.h"
#include "tile/list/level_controller.h"
#include "tile/list/turns.h"
#include "tile/puzzle/prize_controller.h"

namespace Mosaro {
namespace {

namespace theme = Pawlind::theme;

constexpr float kPieceDelay = 0.5f;

}  // namespace

void LevelItem::OnAttach() {
    _view.btnEnter->clicked.Connect(*this, [this] { PlayGame(); });
}

void LevelItem::LoadData() {
    platform::LogInfo("level unlock: {}", Pawlind::CPlayer::levelUnlock());
    const LevelFiles files(_level);
    const std::optional<ContinueData> saved = files.LoadContinue();
    _complete = saved ? saved->complete : 0;
    // Without a continue file the progress is 0, so a finished level always has a value in saved;
    // the dereference at the end relies on that.
    const bool finished = _complete == kFinished;
    const bool unlocked = Pawlind::CPlayer::levelUnlock() >= _level;

    _view.btnEnter->GetNode().SetActive(unlocked);
    _view.lock->SetActive(!unlocked);
    _view.card->SetPicture(theme::Art("card", finished ? theme::Honey : unlocked ? theme::Sky : theme::Grey));
    _view.slider->GetNode().SetActive(!finished);
    _view.slider->SetValue(static_cast<float>(_complete) / kFinished);
    _view.slider->SetLabel(platform::Format("{0}%", _complete));
    _view.txtRecord->SetText(
        finished ? platform::Format("Record <color=#eeb230>{0}</color> sec", files.GetRecord()) : "");
    LoadLootImage(_view.goals, saved ? saved->items : files.LoadLevel().items);

    if (finished && !files.PiecePaid(*saved)) CheckGameFinish();
}

void LevelItem::CheckGameFinish() {
    _canClick = false;
    // The wait runs on the list's controller, which stays shown when another level is entered meanwhile.
    LevelController::Instance()->After(kPieceDelay, [this] {
        _canClick = true;
        PayPiece();
    });
}

void LevelItem::PayPiece() const {
    // The files are read again because they may have changed during the wait, and a piece paid
    // meanwhile must not be paid twice.
    const LevelFiles files(_level);
    const std::optional<ContinueData> saved = files.LoadContinue();
    if (!saved || files.PiecePaid(*saved) || !std::ranges::all_of(saved->items, &Goal::isDone)) return;
    // The continue file says "rewarded" once the piece is saved with the note.
    PaidNotes::NotePiece(_level);
    PrizeController::Instance()->CollectPiece(GetNode().Position());
}

void LevelItem::PlayGame() const {
    if (!_canClick) return;
    // Set before the ways in part, because the confirm popup starts the level later without naming
    // it.
    Pawlind::CPlayer::currentLevel() = _level;
    const LevelController& list = *LevelController::Instance();
    if (_complete == kFinished) return list.EnterLevel(GameManager::Start::NewGame);
    if (_complete > 0) return list.ShowConfirmPlay();
    // Only a level at 0 costs a turn. A finished one replays free, and one under way goes through
    // the confirm popup.
    if (Turns::GetTotalTurn() == 0) return list.BuyTurn();
    list.EnterLevel(GameManager::Start::NewGame);
    Turns::AddTurn(-1);
}

}  // namespace Mosaro
