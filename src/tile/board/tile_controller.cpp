/*
 * Builds a board tile as one node with a face, a shade and a button, and turns a tap on it into a
 * pick. Whether a tile is covered is worked out from the tiles on the board and not stored, so
 * CheckParent has to run again whenever the pile changes.
 */
#include "tile/board/tile_controller.h"

#include "core/sound/sound_manager.h"
#include "core/theme/basics.h"
#include "tile/board/game_manager.h"
#include "tile/levels/tile_rules.h"

namespace Mosaro {
namespace {

constexpr float kIconSize = 75;
constexpr float kReturnSeconds = 0.3f;

}  // namespace

TileController& TileController::Create(engine::Node& parent, const TileData& data) {
    const engine::Vec2 size{kTileSize, kTileSize};
    engine::Node& node = parent.AddChild(std::to_string(data.id), data.position, size);
    View view{.face = TileFace(node, kIconSize)};
    view.inActiveImage = Pawlind::theme::AddPicture(node, "shade", {}, "tile/shade", size).GetNode();
    view.btn = node.Add<Pawlind::UIButton>();
    return node.Add<TileController>(std::move(view), data);
}

void TileController::OnAttach() {
    ChangeTheme();
    ShowCovered(false);
    _view.btn->clicked.Connect(*this, &TileController::OnClick);
}

void TileController::ChangeType(int type) {
    _data.type = type;
    ChangeTheme();
    _view.face.Turn();
}

bool TileController::HasParent() const {
    // The data give the resting places, so the answer holds while layers or tiles are still
    // sliding. The tile itself is in the list too, so Covers has to be false for a tile against
    // itself.
    return std::ranges::any_of(GameManager::Instance()->GetBoard().OnBoard(),
                               [this](const auto& other) { return Covers(other->Data(), _data); });
}

void TileController::ShowCovered(bool covered) const {
    _view.inActiveImage->SetActive(covered);
    _view.btn->SetInteractable(!covered);
}

void TileController::MoveToOrigin() const {
    engine::KillTweens(GetNode());
    _view.btn->SetRestScale({1, 1});
    TweenAnchoredPosition(GetNode(), _data.position, kReturnSeconds);
}

void TileController::OnClick() {
    // The dimming comes a moment after a deal or an undo, but the tile is covered all the same.
    if (HasParent()) return;
    // AddSlot does nothing when the bar is full, but the click sounds all the same.
    GameManager::Instance()->AddSlot(*this);
    Pawlind::PlaySound(Pawlind::SOUND::TileClick);
}

}  // namespace Mosaro
