/*
 * Turns swipes, arrow taps and lesson requests into steps of all the cards, and loads the scene of
 * the featured mode. A step has no result of its own: the card that lands in the featured slot
 * calls back with its mode, which updates the name, the Enter button and the listeners.
 */
#include "meta/carousel/drag_battle.h"

#include "core/defs/string_define.h"
#include "core/sound/sound_manager.h"
#include "engine/render/text.h"
#include "engine/scene/scene_manager.h"
#include "platform/log.h"

namespace Pawlind {

using engine::LoadMode;
using engine::Scenes;

void DragBattle::OnCreate() {
    _view.enter->clicked.Connect(*this, [this] {
        // The routine lasts until loading has ended, so tapping Enter repeatedly does not load the
        // scene twice.
        if (!_entering.IsRunning()) _entering = StartRoutine(GoToMode());
    });
}

void DragBattle::OnShow() {
    // Only the first showing picks a mode, the last one, whose card starts in the featured slot.
    // Later showings keep the player's choice.
    if (_currentMode == -1) GetCurrentMode(static_cast<int>(_view.cards.size()) - 1);
}

void DragBattle::OnEndDrag(const engine::Pointer& pointer) {
    // Compared with the point of the press, however short the drag; an equal x counts as a drag to
    // the left.
    if (pointer.position.x > _startX) {
        DragRight();
    } else {
        DragLeft();
    }
}

// Ends because the callback updates _currentMode within each step. From crush, one step features
// tile monster and two feature arena.
void DragBattle::Feature(Mode mode) {
    while (_currentMode != mode) DragLeft();
}

void DragBattle::GetCurrentMode(int index) {
    _currentMode = index;
    _view.modeName->SetText(kModeNames.at(static_cast<std::size_t>(index)));
    _view.enter->GetNode().SetActive(index != kArena);
    modeChanged.Emit(index);
}

void DragBattle::MoveCards(int step) {
    for (const auto& card : _view.cards) card->ChangeIndex(step, [this](int mode) { GetCurrentMode(mode); });
}

engine::Routine DragBattle::GoToMode() {
    platform::LogInfo("currentMode:{}", _currentMode);
    if (_currentMode == kCrush) {
        // The map silences the board by itself.
        Scenes().Load(StringDefine::SCENE_MAP, LoadMode::Additive);
    } else if (_currentMode == kTileMonster) {
        Scenes().Load(StringDefine::SCENE_TILE, LoadMode::Additive);
        if (SoundManager* sound = SoundManager::Instance()) sound->MuteMainGame(true);
    } else {
        platform::LogInfo("comming soon");
    }
    co_await engine::Until([] { return !Scenes().IsLoading(); });
}

}  // namespace Pawlind
