/*
 * Declares a board cell that adds fighting to BeastItem, which decides what the cell holds and
 * calls the hooks overridden here when the look changes or a cat has been shown. Strikes come from
 * OnFrame, and their damage leaves the cell only through the action given to AddEvtAttack.
 */
#pragma once

#include "merge/board/beast_item.h"

namespace engine {
class Animator;
}

namespace Pawlind {

/// A cell of the battle row, whose cat strikes the enemy once a second.
class BeastBattle : public BeastItem {
public:
    struct Extras {
        /// The halo behind the cat.
        engine::Ref<engine::Image> aura;
        engine::Ref<engine::Animator> animator;
    };

    static constexpr char kAttackTrigger[] = "attack";

    BeastBattle(View view, Extras extras, int index)
        : BeastItem(std::move(view), BoardRules::Row::Battle, index), _extras(std::move(extras)) {}

    void SetBeast(const BeastData& cat) override;
    platform::BigInt MyDPS() const override;
    platform::BigInt RootDPS() const override;
    // Replaces the earlier action. Until one is set, strikes are played but deal nothing.
    void AddEvtAttack(const Attack& action) override { _actionAttack = action; }
    void CallBackAfterMove() override;

    void OnCreate() override;
    void OnFrame() override;
    void OnBeginDrag(const engine::Pointer&) override { HideDPS(); }

private:
    void OnHandDownBeast(const engine::Pointer& pointer) override;
    void OnHandleUpBeast(const engine::Pointer& pointer) override;
    void OnCatShown() override;
    void OnLookChanged(bool catIsSeen) override;
    void ShowTipUnlock() const override;
    void Strike();
    void OnBeastBattleMove(bool moving);
    void BeastMove() const;
    void ShowDPS() const;
    void HideDPS() const;

    Extras _extras;
    Attack _actionAttack;
    engine::RoutineHandle _tooltipDelay;
    // Seconds since the last strike. It can start as low as -0.5, which puts the first strike off.
    float _timeCountAttack = 0;
    // Each event replaces its factor, and 1 leaves the damage as it is.
    int _paidFactor = 1;
    int _freeFactor = 1;
    // The row is between two enemies.
    bool _stopAttack = false;
};

}  // namespace Pawlind
