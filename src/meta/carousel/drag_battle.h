#pragma once

#include <array>
#include <vector>

#include "core/theme/ui_button.h"
#include "engine/scene/per_game.h"
#include "engine/ui/pointer.h"
#include "meta/carousel/battle_item.h"

namespace Pawlind {

/// The carousel of game modes: a swipe features the next card, and Enter lays that mode's scene over "Main".
class DragBattle : public engine::PointerHandler, public engine::Instanced<DragBattle> {
public:
    enum Mode { kArena, kTileMonster, kCrush };
    static constexpr std::array kModeNames{"Arena", "Tile Monster", "Crush"};

    struct View {
        /// By mode.
        std::vector<engine::Ref<BattleItem>> cards;
        engine::Ref<engine::Text> modeName;
        engine::Ref<UIButton> enter;
    };

    explicit DragBattle(View view) : _view(std::move(view)) {}

    void DragRight() { MoveCards(-1); }
    void DragLeft() { MoveCards(1); }
    /// Turns to a mode, for a lesson that is about to point at Enter.
    void Feature(Mode mode);
    /// The featured mode; -1 before the carousel is first shown.
    int CurrentMode() const { return _currentMode; }

    /// A mode has been featured.
    engine::Signal<int> modeChanged;

    bool TakesDrags() const override { return true; }
    void OnCreate() override;
    void OnShow() override;
    void OnBeginDrag(const engine::Pointer& pointer) override { _startX = pointer.pressPosition.x; }
    void OnEndDrag(const engine::Pointer& pointer) override;

private:
    void GetCurrentMode(int index);
    void MoveCards(int step);
    engine::Routine GoToMode();

    View _view;
    engine::RoutineHandle _entering;
    int _currentMode = -1;
    float _startX = 0;
};

/// Fills `area`, about 1080 x 1400, with the cards and the mode's name. `enter` is the owner's button: the
/// carousel answers it, and hides it for a mode that has no game.
DragBattle& BuildModeCarousel(engine::Node& area, UIButton& enter);

}  // namespace Pawlind
