#pragma once

#include "engine/scene/node.h"
#include "engine/scene/per_game.h"
#include "platform/big_int.h"

namespace engine {
class Figure;
class Image;
class Text;
}  // namespace engine

namespace Pawlind {

namespace theme {
class ProgressBar;
}
class EnemyEffects;
class UIManager;

/// The enemy that the battle row is fighting: its health and healing, its death and rewards, and the step
/// to the next one in the chain.
class EnemyManager : public engine::Behaviour, public engine::Instanced<EnemyManager> {
public:
    struct View {
        engine::Ref<engine::Figure> monster;
        engine::Ref<theme::ProgressBar> healthBar;
        engine::Ref<engine::Image> levelProgress;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> level;
        engine::Ref<engine::Node> skillButton;
        engine::Ref<engine::Text> skillText;
        engine::Ref<engine::Image> healCountdown;
        engine::Ref<EnemyEffects> effects;
    };

    explicit EnemyManager(View view) : _view(std::move(view)) {}

    /// One blow from the cat of that id. A dead enemy takes none.
    void Attack(const platform::BigInt& dame, int id);
    /// Deals the battle row's damage of that many seconds, along the chain if need be.
    void OnTimeJump(int timeSecond);
    void OnAscend();
    void ActiveNewEnemy();
    void BackFromMap();

    int CurrentEnemyID() const { return _currentEnemyID; }
    const platform::BigInt& CurrentHP() const { return _currentHP; }
    /// The damage of a time jump that is still to be dealt. Less than a second's worth is dropped.
    platform::BigInt TimeJumpLeft() const { return _secondTimeJump > 0 ? _soulTimeJump : platform::BigInt(); }
    float PercentAmount() const;

    /// What opens when the last enemy has fallen.
    void SetGameOverPopup(engine::Node& popup) { _gameOver = popup; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    // The enemy `_currentEnemyID`, alive, leaving any time jump as it is.
    void SetUpEnemy();
    void ShowEnemy() const;
    void SetHealth(const platform::BigInt& health);
    void ShowHealth() const;
    void Heal();
    void Die();
    // The death's look, and the sequence that pays it.
    void Fall();
    bool HasUnpaidKill() const;
    engine::Routine KillSequence();
    void Advance();
    void DropMedal();
    void TimeJump();
    void GoOnWithTimeJump();
    void DropTimeJump();
    void StoreTimeJump() const;
    void RestoreTimeJump();

    View _view;
    engine::Ref<engine::Node> _gameOver;
    engine::RoutineHandle _killSequence;

    int _currentEnemyID = 0;
    platform::BigInt _totalHP;
    platform::BigInt _currentHP;
    // The enemy is dead, or the first is not yet set up.
    bool _enemyActing = true;
    bool _isBuffHP = false;
    float _countTimeBuffHP = 0;
    float _timeBuffHP = 0;
    // The damage of a time jump that is still to be dealt, and the seconds it stands for.
    platform::BigInt _soulTimeJump;
    int _secondTimeJump = 0;
};

/// The enemy with its name, bar and buttons; its drops fly to the HUD's counters.
EnemyManager& BuildEnemy(engine::Node& arena, UIManager& hud);

}  // namespace Pawlind
