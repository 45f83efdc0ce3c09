/*
 * Runs the picture puzzle beside the level list, from winning a piece to opening a prize. Two
 * stored numbers hold its whole state: the pieces in hand and the puzzles opened. CollectPiece and
 * CollectItem change them at once, while the flight, the shake and the popup only show the result
 * afterwards. ShowPiece redraws everything from the stored numbers, so it can be called at any
 * time.
 */
#include "tile/puzzle/prize_controller.h"

#include <array>

#include "core/defs/string_define.h"
#include "core/store/player_prefs_helper.h"
#include "engine/scene/node.h"
#include "merge/board/game_manager.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "tile/loot/loot_grants.h"

namespace Mosaro {
namespace {

namespace StringDefine = Pawlind::StringDefine;
using engine::Vec2;
using Pawlind::PlayerPrefsHelper;
using Pawlind::TileLoot;

constexpr float kShakeSeconds = 2;
constexpr float kShakeStrength = 10;
constexpr float kShakeVibrato = 30;
constexpr float kPrizeScale = 3;
constexpr float kPrizeGrowSeconds = 0.5f;

struct Prize {
    const char* name;
    const char* picture;
    void (*pay)();
};

constexpr std::array<Prize, 3> kPrizes{{
    {"Gem x50", "icons/gem_pile",
     [] {
         GrantLoot({TileLoot::Gem, 50});
     }},
    {"Time Jump 2h x1", "icons/time_jump_2h",
     [] { Pawlind::GameManager::AddDailyBoost(Pawlind::EnumDefine::DailyBoost::TIME_JUMP_2H, 1); }},
    {"Revive x10", "tile/faces/revive",
     [] {
         GrantLoot({TileLoot::Revive, 10});
     }},
}};

int TotalPiece() {
    // A negative stored value reads as 0, which keeps the piece index taken from it in range.
    return std::max(0, PlayerPrefsHelper::GetInt(StringDefine::TOTAL_PIECE));
}

int PuzzlesOpened() {
    return std::max(0, PlayerPrefsHelper::GetInt(StringDefine::PUZZLE_INDEX));
}

// The puzzle's number counts from 1. Null when it has no prize.
const Prize* PrizeOf(int index) {
    // Puzzle 1 pays the first entry and puzzle 3 the last; 0 and 4 give null.
    return index >= 1 && index <= std::ssize(kPrizes) ? &kPrizes.at(index - 1) : nullptr;
}

// The last picture stays once every puzzle has been opened.
const std::string& CurrentPicture() {
    const std::vector<std::string>& pictures = TileConfig::Instance().puzzles;
    return pictures.at(std::min<std::size_t>(PuzzlesOpened(), pictures.size() - 1));
}

}  // namespace

Vec2 PieceCentre(int piece, Vec2 pictureSize) {
    // Counts from the middle cell, with rows going down while y goes up. With a side of 3 and a
    // picture of 300 by 300, piece 0 lies at (-100, 100) and piece 5 at (100, 0).
    const int column = piece % kPuzzleSide - kPuzzleSide / 2;
    const int row = piece / kPuzzleSide - kPuzzleSide / 2;
    return pictureSize / kPuzzleSide * Vec2{static_cast<float>(column), static_cast<float>(-row)};
}

void PrizeController::OnCreate() {
    _view.btn->clicked.Connect(*this, &PrizeController::CollectItem);
}

void PrizeController::ShowPiece() const {
    // Pieces beyond a full picture are not shown, but stay in the store and count towards the next
    // one.
    const int shown = std::min(TotalPiece(), kPuzzlePieces);
    _view.picture->SetPicture(CurrentPicture());
    int piece = 0;
    // Pieces fill the picture in index order: with 4 in hand, the gaps 0 to 3 are hidden and the
    // rest cover the picture.
    for (const auto& gap : _view.gaps) gap->SetActive(piece++ >= shown);
    _view.txtCount->SetText(platform::Format("{0}/{1}", shown, kPuzzlePieces));
    SetReady(shown == kPuzzlePieces);

    const bool allWon = PuzzlesOpened() >= std::ssize(kPrizes);
    _view.txtHint->SetText(allWon ? "Every prize is yours!\nReplay the levels to\nbeat your records."
                                  : "Each level wins a piece.\nFill the picture and\ntap it for a prize!");
    // This must come last, as it overrides the gaps and the count set above. Once a new piece is
    // won, shown is no longer 0 and the last picture fills up again.
    if (allWon && shown == 0) ShowFullPiece();
}

void PrizeController::ShowFullPiece() const {
    for (const auto& gap : _view.gaps) gap->SetActive(false);
    _view.txtCount->SetText(platform::Format("{0}/{0}", kPuzzlePieces));
}

void PrizeController::SetReady(bool ready) const {
    _view.btn->SetInteractable(ready);
    _view.animator->SetBool("scale", ready);
}

void PrizeController::CollectPiece(Vec2 startPos) {
    engine::Node& picture = _view.flyPicture->SetPicture(CurrentPicture()).GetNode();
    // The number of pieces in hand is also the index of the new one, so this must run before the
    // total is raised. Shifting the picture by minus the piece's centre brings that piece to the
    // middle of the flying node.
    picture.SetAnchoredPosition(PieceCentre(TotalPiece() % kPuzzlePieces, picture.Size()) * -1.f);
    // A piece still in flight is sent off again from the new place. None is lost, since the total
    // is already stored and ShowPiece reads it on landing.
    _view.pieceFly->SetPosition(startPos).SetActive(true);
    PlayerPrefsHelper::SetInt(StringDefine::TOTAL_PIECE, platform::SaturatingAdd(TotalPiece(), 1));
}

void PrizeController::OnFrame() {
    engine::Node& piece = *_view.pieceFly;
    if (!piece.IsActive()) return;
    const Vec2 target = _view.picture->GetNode().Position();
    // The speed is in canvas units per frame, while node positions are in world units.
    const float step = TileConfig::Instance().pieceSpeed / engine::kCanvasUnitsPerWorldUnit;
    const Vec2 next = MoveTowards(piece.Position(), target, step);
    piece.SetPosition(next);
    // The exact comparison needs MoveTowards to return the target itself on the last step.
    if (next != target) return;
    piece.SetActive(false);
    ShowPiece();
}

void PrizeController::CollectItem() {
    // The button is turned off first, so that a second tap during the shake cannot open the puzzle
    // twice.
    SetReady(false);
    // The pieces and the prize change hands in one step, so that no save can hold one without the other;
    // the shake and the popup only show it.
    PlayerPrefsHelper::SetInt(StringDefine::TOTAL_PIECE, TotalPiece() - kPuzzlePieces);
    const int opened = platform::SaturatingAdd(PuzzlesOpened(), 1);
    PlayerPrefsHelper::SetInt(StringDefine::PUZZLE_INDEX, opened);
    // The raised number picks the prize: the first puzzle gives opened = 1 and pays Gem x50. Past
    // the last prize nothing is paid, but the puzzle still counts as opened.
    if (const Prize* prize = PrizeOf(opened)) prize->pay();
    _view.shield->SetActive(true);
    TweenShake(_view.btn->GetNode(), kShakeSeconds, kShakeStrength, kShakeVibrato).OnComplete(*this, [this] {
        OpenPrize();
    });
}

void PrizeController::OpenPrize() const {
    _view.shield->SetActive(false);
    _view.popupCollectPuzzle->SetActive(true);
    // Only now does the board move on to the next picture; during the shake the full one stays in
    // view.
    ShowPiece();
}

void CollectPuzzle::OnShow() {
    // CollectItem has already stored the raised number, so this finds the same prize that was
    // paid.
    const int index = PuzzlesOpened();
    const Prize* prize = PrizeOf(index);
    _icon->SetPicture(prize ? prize->picture : "icons/puzzle");
    _txtPrizeName->SetText(prize ? prize->name : "");
    // The scale goes back to 1 first, because the last opening left the icon at 3.
    TweenScale(_icon->GetNode().SetScale(1), kPrizeScale, kPrizeGrowSeconds);
}

}  // namespace Mosaro
