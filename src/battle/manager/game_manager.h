#pragma once

#include <map>
#include <vector>

#include "battle/data/beast_team_info.h"
#include "battle/manager/battle_settings.h"
#include "battle/rules/tally.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/per_game.h"

namespace battle {

class BeastBase;
class CameraController;
class EntityBase;
class Spawner;
class UIGameManager;

/// Runs the battles of scene "InGame": it keeps the entities on the field, the tally and the clock, and
/// ends each battle exactly once.
class GameManager : public engine::Behaviour, public engine::Instanced<GameManager> {
public:
    struct View {
        engine::Ref<Spawner> mySpawner;
        engine::Ref<Spawner> enemySpawner;
        engine::Ref<CameraController> camera;
        engine::Ref<UIGameManager> hud;
    };

    explicit GameManager(View view);

    BattleSettings settings;
    /// While it is not None, every attack of the own team has this element.
    Element MyTeamElement = Element::None;

    /// Starts a battle of the current team on PlayerData's CurStage; again in one scene, a restart.
    void StartGame();
    /// The same with given teams.
    void StartGame(BeastTeam myTeam, BeastTeam enemyTeam);
    /// Only the first end of a battle counts. A win is paid and saved here.
    void GameOver(bool isWin);

    GameState State() const { return _currentGameState; }
    bool IsPlaying() const { return _currentGameState == GameState::Start; }
    bool IsGameOver() const { return State() == GameState::Win || State() == GameState::Lose; }
    int SecondsLeft() const { return _totalSec; }

    // The registry. World indices start at 1, and a beast gets a new one each time it enters.

    int AddEntity(EntityBase& entity);
    /// Null once the entity has left the field. A dying beast is still there.
    EntityBase* GetEntity(int index) const;
    const std::map<int, engine::Ref<EntityBase>>& AllEntities() const { return _allEntities; }
    /// These four give living entities only, in the order they entered.
    std::vector<EntityBase*> GetEntityInTeam(Team team, bool onlyBeast) const;
    std::vector<BeastBase*> GetBeastInTeam(Team team) const;
    std::vector<EntityBase*> GetEnemiesInScreen(bool onlyBeast) const;
    /// The enemy farthest to the left, or null.
    EntityBase* GetNearestEnemy() const;

    void OnBeastEnter(BeastBase& beast);
    /// At the fatal hit, and when the beast has finished dying.
    void OnBeastDie(BeastBase& beast);
    void OnBeastRemove(BeastBase& beast);

    // The field.

    const FieldLayout& Field() const { return settings.field; }
    /// The middle of the view, which reaches kViewHalfWidth to either side.
    float CameraX() const;
    /// The heights of the ground lanes, the lowest first.
    const std::vector<float>& GetPosGroundLanes() const { return Field().laneGround; }
    /// The height of a random ground lane.
    float GetRandomLanePosition() const;

    /// The own team of this battle, as it was sent in.
    const BeastTeam& MyTeam() const { return _myMonsterDatas; }
    const Tally& GetTally() const { return _beastInfoItems; }
    const std::vector<RewardModel>& Rewards() const { return _rewardModels; }
    /// Adds to the row of a beast, and notes whether it is down.
    void UpdateBeastItemView(const BeastBase& beast, const BigInt& moreDamage, const BigInt& moreDamaged);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void ResetField();
    void InitBeastItemViews();
    void PrepareArt() const;
    engine::Routine StartGameIE();
    engine::Routine ShowEndGameUI(bool isWin, float timeDelay);
    void StopAllBeastMove() const;
    void SaveEndGame() const;
    bool IsFallenGateOutOfView() const;

    View _view;
    BeastTeam _myMonsterDatas;
    BeastTeam _enemyMonsterDatas;
    std::map<int, engine::Ref<EntityBase>> _allEntities;
    int _worldIndex = 0;
    GameState _currentGameState = GameState::None;
    int _totalSec = 0;
    Tally _beastInfoItems;
    std::vector<RewardModel> _rewardModels;
};

/// The manager of the battle under way, for what exists only during one.
inline GameManager& Battle() {
    return *engine::Ref<GameManager>(GameManager::Instance());
}

/// The members of a test team. An empty list gives two different beasts at random.
BeastTeam FakeBeastData(const std::vector<MonsterData>& monsters);

}  // namespace battle
