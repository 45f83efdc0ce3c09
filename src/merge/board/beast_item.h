#pragma once

#include "core/tables/character_tables.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer.h"
#include "merge/board/board_rules.h"

namespace engine {
class Figure;
class Image;
class Text;
}  // namespace engine

namespace Pawlind {

/// A cell of the board, which holds at most one cat. What it holds changes at once, in the store too; only
/// its look follows later, so no animation can lose or double a cat.
class BeastItem : public engine::PointerHandler {
public:
    struct View {
        engine::Ref<engine::Image> ImgSlot;
        /// Stands at the cat's feet and carries `figure`.
        engine::Ref<engine::Node> cat;
        engine::Ref<engine::Figure> figure;
        engine::Ref<engine::Node> levelBadge;
        engine::Ref<engine::Text> TxtLevel;
        /// The slot's pictures are this followed by "open", "locked" and "taken".
        std::string art;
    };

    /// Takes the damage and the id of the cat that deals it.
    using Attack = std::function<void(const platform::BigInt&, int)>;
    static constexpr float kCatScale = 1.3F;
    static constexpr char kIdleAnimation[] = "Sit_Idle";

    BeastItem(View view, BoardRules::Row row, int index) : _view(std::move(view)), _row(row), _index(index) {}

    BoardRules::Row GetRow() const { return _row; }
    int MyIndex() const { return _index; }
    /// Null for an empty cell.
    const BeastData* GetData() const { return _item; }
    /// Whether its cat has been shown, and so can be dragged and merged into.
    bool CanMerge() const { return _canMerge; }
    engine::Vec2 GetPositionSlot() const { return GetNode().Position(); }
    engine::Vec2 GetPositionBeast() const { return _view.cat->Position(); }

    void SetStateSlot(bool open);
    bool IsOpen() const { return _open; }
    /// Sets an open cell aside for a lesson, or gives it back.
    void SetSuspended(bool suspended) { _suspended = suspended; }
    /// Whether the finger, the egg and gifts may use it.
    bool IsUsable() const { return _open && !_suspended; }

    /// Holds that cat from now on, and shows it at the end of the frame.
    virtual void SetBeast(const BeastData& cat);
    /// The same for a cat that has just come into being.
    virtual void SpawnBeast(const BeastData& cat) { SetBeast(cat); }
    void SetEmptySlot();
    void OnAscendBeast() { SetEmptySlot(); }
    /// Its cat has been dragged off to another cell.
    virtual void CallBackAfterMove() {}
    /// Turns its cat into what two of them merge into; the caller has taken the other away.
    void OnUpgradeBeast();

    virtual platform::BigInt MyDPS() const { return {}; }
    /// The same with neither boosts nor the ascend bonus.
    virtual platform::BigInt RootDPS() const { return {}; }
    /// Says where its strikes go.
    virtual void AddEvtAttack(const Attack& /*action*/) {}
    virtual void OnActiveSuggestMerge(bool /*active*/) {}
    /// Pales the cat while its double follows the finger, and brings its colour back.
    void Fade() const;
    void ReSetDrag() const;
    /// A bounce for a cat that has landed, and a harder one for a cat that was pushed over here.
    void Bounce();
    void Pop();

    bool TakesDrags() const override { return true; }
    bool IsInteractable() const override { return !_suspended; }
    void OnPointerDown(const engine::Pointer& pointer) final { OnHandDownBeast(pointer); }
    void OnDrag(const engine::Pointer& pointer) final { OnDragBeast(pointer); }
    void OnPointerUp(const engine::Pointer& pointer) final { OnHandleUpBeast(pointer); }

protected:
    virtual void OnHandDownBeast(const engine::Pointer& pointer);
    virtual void OnDragBeast(const engine::Pointer& pointer);
    virtual void OnHandleUpBeast(const engine::Pointer& pointer);

    void SetMyData(const BeastData* cat);
    /// Keeps its cat out of sight for that long.
    void HideBeastIconWhenSpawn(float seconds);
    engine::Figure& CatFigure() const;

    virtual void OnCatShown() {}
    virtual void OnLookChanged(bool /*catIsSeen*/) {}
    virtual void ShowTipUnlock() const = 0;
    static void HideTipUnlock();

private:
    engine::Routine ShowBeastIconWhenSpawn(float hiddenSeconds);
    void FinishMerge();
    void RefreshLook();

    View _view;
    BoardRules::Row _row;
    int _index;
    const BeastData* _item = nullptr;
    engine::RoutineHandle _showing;
    engine::Tween _scaling;
    bool _open = true;
    bool _suspended = false;
    bool _canMerge = false;
    // While either holds, an effect stands in for the cat.
    bool _arriving = false;
    bool _merging = false;
};

}  // namespace Pawlind
