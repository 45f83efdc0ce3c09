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
    {"Time Jump 2h x1", "icons/time_jump",
     [] { Pawlind::GameManager::AddDailyBoost(Pawlind::EnumDefine::DailyBoost::TIME_JUMP_2H, 1); }},
    {"Revive x10", "tile/faces/revive",
     [] {
         GrantLoot({TileLoot::Revive, 10});
     }},
}};

int TotalPiece() {
    return std::max(0, PlayerPrefsHelper::GetInt(StringDefine::TOTAL_PIECE));
}

int PuzzlesOpened() {
    return std::max(0, PlayerPrefsHelper::GetInt(StringDefine::PUZZLE_INDEX));
}

const std::string& CurrentPicture() {
    const std::vector<std::string>& pictures = TileConfig::Instance().puzzles;
    return pictures.at(PuzzlesOpened() % pictures.size());
}

}  // namespace

void PrizeController::OnCreate() {
    _view.btn->clicked.Connect(*this, &PrizeController::CollectItem);
}

void PrizeController::ShowPiece() const {
    const int shown = std::min(TotalPiece(), kPuzzlePieces);
    _view.picture->SetPicture(CurrentPicture());
    int piece = 0;
    for (const auto& gap : _view.gaps) gap->SetActive(piece++ >= shown);
    _view.txtCount->SetText(platform::Format("{0}/{1}", shown, kPuzzlePieces));
    SetReady(shown == kPuzzlePieces);
}

void PrizeController::SetReady(bool ready) const {
    _view.btn->SetInteractable(ready);
    _view.animator->SetBool("scale", ready);
}

void PrizeController::CollectPiece(Vec2 startPos) {
    const int piece = TotalPiece() % kPuzzlePieces;
    const int column = piece % kPuzzleSide - 1;
    const int row = piece / kPuzzleSide - 1;
    engine::Node& picture = _view.flyPicture->SetPicture(CurrentPicture()).GetNode();
    picture.SetAnchoredPosition(picture.Size() / kPuzzleSide *
                                Vec2{static_cast<float>(-column), static_cast<float>(row)});
    _view.pieceFly->SetPosition(startPos).SetActive(true);
    PlayerPrefsHelper::SetInt(StringDefine::TOTAL_PIECE, platform::SaturatingAdd(TotalPiece(), 1));
}

void PrizeController::OnFrame() {
    engine::Node& piece = *_view.pieceFly;
    if (!piece.IsActive()) return;
    const Vec2 target = _view.picture->GetNode().Position();
    const float step = TileConfig::Instance().pieceSpeed / engine::kCanvasUnitsPerWorldUnit;
    const Vec2 next = MoveTowards(piece.Position(), target, step);
    piece.SetPosition(next);
    if (next != target) return;
    piece.SetActive(false);
    ShowPiece();
}

void PrizeController::CollectItem() {
    SetReady(false);
    PlayerPrefsHelper::SetInt(StringDefine::TOTAL_PIECE, TotalPiece() - kPuzzlePieces);
    PlayerPrefsHelper::SetInt(StringDefine::PUZZLE_INDEX, platform::SaturatingAdd(PuzzlesOpened(), 1));
    _view.shield->SetActive(true);
    TweenShake(_view.btn->GetNode(), kShakeSeconds, kShakeStrength, kShakeVibrato).OnComplete(*this, [this] {
        _view.shield->SetActive(false);
        _view.popupCollectPuzzle->SetActive(true);
        ShowPiece();
    });
}

void CollectPuzzle::OnShow() {
    const int index = PuzzlesOpened();
    const bool hasPrize = index >= 1 && index <= std::ssize(kPrizes);
    _icon->SetPicture(hasPrize ? kPrizes.at(index - 1).picture : "");
    _txtPrizeName->SetText(hasPrize ? kPrizes.at(index - 1).name : "");
    if (!hasPrize) return;
    TweenScale(_icon->GetNode().SetScale(1), kPrizeScale, kPrizeGrowSeconds);
    kPrizes.at(index - 1).pay();
}

}  // namespace Mosaro
