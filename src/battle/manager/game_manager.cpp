/*
 * Runs a battle from the first reset to the result panel. StartGame settles the teams, clears the
 * field and starts StartGameIE, which waits, sets the spawners going and counts the clock down.
 * Entities register through AddEntity and are found again by index or by team, while the tally
 * collects damage under the side a beast came from. GameOver decides the result once, stops
 * routines and beasts, pays and saves a win, and shows the panel after a delay.
 */
#include "battle/manager/game_manager.h"

#include <algorithm>

#include "battle/common/audio_manager.h"
#include "battle/common/helper.h"
#include "battle/common/object_pool.h"
#include "battle/data/beast_prefs.h"
#include "battle/entities/beast_base.h"
#include "battle/entities/entity_templates.h"
#include "battle/entities/gate.h"
#include "battle/hud/ui_game_manager.h"
#include "battle/manager/spawner.h"
#include "battle/rules/level_helper.h"
#include "battle/rules/reward_helper.h"
#include "battle/rules/rolls.h"
#include "battle/save/player_data.h"
#include "battle/scene/camera_controller.h"
#include "battle/scene/field_view.h"
#include "battle/skills/skill_factory.h"
#include "platform/random.h"

namespace battle {
namespace {

constexpr int kEndlessSeconds = 100000;
constexpr float kStartDelay = 1;
constexpr float kWinPanelDelay = 2;
constexpr float kLosePanelDelay = 3;

void CreateCache(const BeastTeam& team) {
    for (const BeastRecord& member : team) {
        // Two copies, because the same beast can fight on both sides.
        if (!ObjectPool::CreatePooledObjects(BeastObject(member->beastId), 2)) continue;
        WarmSkillPools(BeastPrefs::Instance().GetBeastPref(member->beastId));
    }
}

void AddRows(Tally& tally, const BeastTeam& members, Team team) {
    for (const BeastRecord& member : members) {
        const auto& icons = BeastPrefs::Instance().GetBeastPref(member->beastId).icons;
        // Stars count from 1 and icons from 0: with three icons, star 2 takes the second, while
        // star 0 or 4 falls back to the first.
        const bool hasOwnIcon = member->curStar >= 1 && member->curStar <= std::ssize(icons);
        tally.push_back({team, member->beastId, BeastName(member->beastId),
                         icons.at(hasOwnIcon ? member->curStar - 1 : 0)});
    }
}

}  // namespace

BeastTeam FakeBeastData(const std::vector<MonsterData>& monsters) {
    if (monsters.empty()) {
        // A copy to shuffle; its first two entries are then two different places of the list.
        auto ids = kAllBeasts;
        platform::Shuffle(ids);
        return {MakeBeastRecord(ids[0]), MakeBeastRecord(ids[1])};
    }
    BeastTeam team;
    for (const MonsterData& monster : monsters) {
        team.push_back(MakeBeastRecord(monster.beastId, monster.star, monster.level));
        team.back()->fakeLane = monster.laneIndex;
    }
    return team;
}

GameManager::GameManager(View view) : settings(BattleSettings::Packaged()), _view(std::move(view)) {}

void GameManager::OnCreate() {
    for (const DmgByElement& row : settings.dmgByElements) ElementTable::Instance().Set(row);
}

// However the scene goes, it leaves neither its beasts nor a stopped clock behind.
void GameManager::OnDestroy() {
    ObjectPool::ReleaseLoose();
    engine::SetTimeScale(1);
}

void GameManager::StartGame() {
    if (settings.debug.fakeMonster) {
        // Made in a statement of its own, because the order in which call arguments are evaluated
        // isn't fixed, and the random draws of the two teams would depend on it.
        BeastTeam myTeam = FakeBeastData(settings.debug.fakeMyBeasts);
        return StartGame(std::move(myTeam), FakeBeastData(settings.debug.fakeEnemyBeasts));
    }
    const PlayerData& player = PlayerData::instance();
    BeastTeam myTeam = player.GetCurTeam();
    if (myTeam.empty()) myTeam = FakeBeastData({});
    // Kept from the last battle if there was one, so a restart meets the same enemies.
    if (_enemyMonsterDatas.empty()) _enemyMonsterDatas = LevelHelper::GetStageEnemies(player.CurStage);
    StartGame(std::move(myTeam), _enemyMonsterDatas);
}

void GameManager::StartGame(BeastTeam myTeam, BeastTeam enemyTeam) {
    // Undoes the stop that UIGameManager::Retreat makes.
    engine::SetTimeScale(1);
    _myMonsterDatas = std::move(myTeam);
    _enemyMonsterDatas = std::move(enemyTeam);
    if (!settings.debug.offCache) {
        CreateCache(_myMonsterDatas);
        CreateCache(_enemyMonsterDatas);
    }
    // The order matters: ResetField stops running routines, so it must come before the new one
    // starts, and the tally rows must be there when StartGameIE prepares the art from them.
    ResetField();
    InitBeastItemViews();
    StartRoutine(StartGameIE());
}

void GameManager::ResetField() {
    // Comes first, so that an old countdown or a pending result panel can't reach into the new
    // battle.
    StopAllRoutines();
    _view.mySpawner->Reset();
    _view.enemySpawner->Reset();
    ObjectPool::ReleaseAll();
    _allEntities.clear();
    _worldIndex = 0;
    _rewardModels.clear();
    _currentGameState = GameState::None;
    _totalSec = settings.debug.fakeDamage ? kEndlessSeconds : settings.battleSeconds;
    MyTeamElement = Element::None;
    _view.camera->Restart();
    _view.hud->StartGame();
    _view.hud->SetTimeText(Helper::TimeFormat(_totalSec));
}

void GameManager::InitBeastItemViews() {
    _beastInfoItems.clear();
    AddRows(_beastInfoItems, _myMonsterDatas, Team::My);
    AddRows(_beastInfoItems, _enemyMonsterDatas, Team::Enemy);
    _view.hud->UpdateBeastInfoItems(_beastInfoItems);
}

// The quiet second before the fight is the time to rasterise its fighters.
void GameManager::PrepareArt() const {
    std::vector<BeastId> beasts;
    for (const BeastInfoItem& row : _beastInfoItems) beasts.push_back(row.beastId);
    AddUnseenArt(GetNode().AddChild("unseen_art").SetPosition({CameraX(), 0}), beasts);
}

engine::Routine GameManager::StartGameIE() {
    const TeamBuffData myBuffs = TeamBuffHelper::CalculateTeamBuffData(_myMonsterDatas);
    const TeamBuffData enemyBuffs = TeamBuffHelper::CalculateTeamBuffData(_enemyMonsterDatas);
    PrepareArt();
    co_await engine::Seconds(kStartDelay);
    // Takes away the art that PrepareArt hung under this node.
    GetNode().DestroyChildren();

    _currentGameState = GameState::Start;
    _view.mySpawner->Begin(_myMonsterDatas, myBuffs, enemyBuffs);
    _view.enemySpawner->Begin(_enemyMonsterDatas, enemyBuffs, myBuffs);
    AudioManager::Instance().StartBattle();
    // Waits before it counts, so 120 seconds last in full and the first change shows 119. A clock
    // that runs out is a defeat.
    while (_totalSec > 0) {
        co_await engine::Seconds(1);
        _view.hud->SetTimeText(Helper::TimeFormat(--_totalSec));
    }
    GameOver(false);
}

void GameManager::GameOver(bool isWin) {
    // The first result stands. A later call changes nothing, so a win can't be paid twice or
    // turned into a defeat.
    if (IsGameOver()) return;
    _currentGameState = isWin ? GameState::Win : GameState::Lose;
    // Must precede StartRoutine below, or it would stop the result panel too.
    StopAllRoutines();
    StopAllBeastMove();
    if (isWin) {
        _rewardModels = RewardHelper::GetStageRewards(PlayerData::instance().CurStage);
        SaveEndGame();
    } else if (IsFallenGateOutOfView()) {
        _view.camera->MoveToStartPos();
    }
    AudioManager::Instance().EndBattle();
    StartRoutine(ShowEndGameUI(isWin, isWin ? kWinPanelDelay : kLosePanelDelay));
}

engine::Routine GameManager::ShowEndGameUI(bool isWin, float timeDelay) {
    co_await engine::Seconds(timeDelay);
    _view.hud->EndGame(isWin, _beastInfoItems, _rewardModels);
}

void GameManager::StopAllBeastMove() const {
    for (const Team team : {Team::My, Team::Enemy}) {
        for (BeastBase* beast : GetBeastInTeam(team)) beast->StopAll();
    }
}

bool GameManager::IsFallenGateOutOfView() const {
    const Gate* gate = _view.mySpawner->GetGate();
    // There may be no gate, and a standing one doesn't count. For a camera at 10 and a half width
    // of 9, a gate at 0 is out of view, since 0 is less than 1.
    return gate && gate->isDie && gate->Position().x < CameraX() - kViewHalfWidth;
}

void GameManager::SaveEndGame() const {
    PlayerData& player = PlayerData::instance();
    // Winning the highest open stage opens the next: stage 5 of 5 raises the limit to 6, but a
    // replay of stage 3 leaves it at 5.
    if (player.MaxStage() == player.CurStage) player.SetMaxStage(player.CurStage + 1);
    player.AddStage({player.CurStage, StarsForLosses(CountLost(_beastInfoItems))}, true);
}

int GameManager::AddEntity(EntityBase& entity) {
    // Indices start at 1 after each reset; OnBeastRemove takes a beast out again by its index.
    _allEntities[++_worldIndex] = entity;
    return _worldIndex;
}

EntityBase* GameManager::GetEntity(int index) const {
    const auto found = _allEntities.find(index);
    return found == _allEntities.end() ? nullptr : found->second.Get();
}

std::vector<EntityBase*> GameManager::GetEntityInTeam(Team team, bool onlyBeast) const {
    std::vector<EntityBase*> entities;
    entities.reserve(_allEntities.size());
    for (const auto& [index, entity] : _allEntities) {
        // The reference can be empty, so it is tested first. currentTeam is the side an entity
        // fights on now, which for a possessed beast differs from homeTeam.
        if (!entity || !entity->IsAlive() || entity->currentTeam != team) continue;
        if (!onlyBeast || entity->AsBeast()) entities.push_back(entity.Get());
    }
    return entities;
}

std::vector<BeastBase*> GameManager::GetBeastInTeam(Team team) const {
    std::vector<BeastBase*> beasts;
    for (EntityBase* entity : GetEntityInTeam(team, true)) beasts.push_back(entity->AsBeast());
    return beasts;
}

std::vector<EntityBase*> GameManager::GetEnemiesInScreen(bool onlyBeast) const {
    std::vector<EntityBase*> enemies = GetEntityInTeam(Team::Enemy, onlyBeast);
    // Measures along x alone; an enemy exactly on the edge still counts.
    std::erase_if(enemies, [this](const EntityBase* enemy) {
        return std::abs(enemy->Position().x - CameraX()) > kViewHalfWidth;
    });
    return enemies;
}

EntityBase* GameManager::GetNearestEnemy() const {
    const std::vector<EntityBase*> enemies = GetEntityInTeam(Team::Enemy, false);
    // min needs at least one element. Nearest means the smallest x, the closest to the player's
    // side, and not the closest to some beast.
    if (enemies.empty()) return nullptr;
    return std::ranges::min(enemies, {}, [](const EntityBase* enemy) { return enemy->Position().x; });
}

void GameManager::OnBeastEnter(BeastBase& beast) {
    if (beast.homeTeam == Team::My) _view.hud->InitSkill3(beast);
}

void GameManager::OnBeastDie(BeastBase& beast) {
    // Adds no damage; the call is there to refresh the row's isDie.
    UpdateBeastItemView(beast, 0, 0);
    _view.hud->OnBeastDie(beast);
}

void GameManager::OnBeastRemove(BeastBase& beast) {
    _allEntities.erase(beast.curIndex);
    (beast.homeTeam == Team::My ? _view.mySpawner : _view.enemySpawner)->OnBeastRemove(beast);
}

float GameManager::CameraX() const {
    return _view.camera->X();
}

float GameManager::GetRandomLanePosition() const {
    return PickRandom(GetPosGroundLanes());
}

void GameManager::UpdateBeastItemView(const BeastBase& beast, const BigInt& moreDamage,
                                      const BigInt& moreDamaged) {
    for (BeastInfoItem& row : _beastInfoItems) {
        // Goes by homeTeam, so a possessed beast goes on filling its own side's row.
        if (row.curTeam != beast.homeTeam || row.beastId != beast.beastId) continue;
        row.isDie = !beast.IsAlive();
        row.damage += moreDamage;
        row.damaged += moreDamaged;
    }
    // A change to an enemy row alone doesn't redraw the info panel; it shows with the next refresh
    // or in the final tally.
    if (beast.homeTeam == Team::My) _view.hud->UpdateBeastInfoItems(_beastInfoItems);
}

}  // namespace battle
