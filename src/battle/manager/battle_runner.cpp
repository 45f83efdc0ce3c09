/*
 * Drives the real battle scene step by step without a player. The constructor picks the stage,
 * loads the scene, fills the gaps in the plan and starts the battle. Step taps ready ultimates and
 * then takes one engine step; Finish repeats Step until a result panel shows, then collects the
 * outcome and leaves.
 */
#include "battle/manager/battle_runner.h"

#include "battle/hud/panel_info.h"
#include "battle/hud/result_panels.h"
#include "battle/hud/skill03_item_view.h"
#include "battle/hud/ui_game_manager.h"
#include "battle/manager/game_manager.h"
#include "battle/rules/level_helper.h"
#include "battle/save/player_data.h"
#include "battle/scene/battle_scene.h"
#include "engine/scene/scene_manager.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/random.h"

namespace battle {
namespace {

void StepSimulated(engine::Engine& engine) {
    // The clock moves by one step's length first, so simulated time keeps pace with the steps.
    platform::Host::Current().GetClock().Advance(1.0 / engine::kStepsPerSecond);
    engine.Step();
}

const UIGameManager::View& Panels() {
    return UIGameManager::Instance()->Panels();
}

}  // namespace

// The engine is held by reference and must outlive the runner.
BattleRunner::BattleRunner(engine::Engine& engine, BattlePlan plan)
    : BattleRunner([&engine] { StepSimulated(engine); }, std::move(plan)) {}

BattleRunner::BattleRunner(std::function<void()> step, BattlePlan plan)
    : _step(std::move(step)), _useUltimates(plan.useUltimates) {
    PlayerData& player = PlayerData::instance();
    // Rewards and saving read the stage from the player data, not from the plan.
    player.CurStage = plan.stage;
    RegisterBattleScene();
    engine::Scenes().Load(kBattleScene, engine::LoadMode::Additive);
    _step();

    // Seeded after the scene is loaded and before the battle starts, so that draws made while
    // loading don't shift the battle's.
    if (plan.seed) platform::SharedRandom() = platform::Random(*plan.seed);
    if (plan.mine.empty()) plan.mine = player.GetCurTeam();
    if (plan.enemies.empty()) plan.enemies = LevelHelper::GetStageEnemies(plan.stage);
    Battle().StartGame(std::move(plan.mine), std::move(plan.enemies));
}

void BattleRunner::Step() {
    if (_useUltimates && !Battle().GetEnemiesInScreen(false).empty()) {
        for (Skill03ItemView* button : Panels().panelInfo->UltimateButtons()) {
            if (!button->IsReady()) continue;
            button->OnClick();
            ++_ultimatesFired;
        }
    }
    _step();
}

bool BattleRunner::IsOver() const {
    return Battle().IsGameOver();
}

BattleOutcome BattleRunner::Finish() {
    while (!Panels().panelWin->IsLive() && !Panels().panelLose->IsLive()) Step();
    // The panel comes 2 seconds after a win and 3 after a defeat, so IsOver has been true for a
    // while by now.
    const GameManager& manager = Battle();
    BattleOutcome outcome{manager.State() == GameState::Win, manager.SecondsLeft(), _ultimatesFired,
                          manager.GetTally(), manager.Rewards()};
    // Comes after the outcome is filled, since the manager it is read from goes with the scene.
    LeaveBattle();
    _step();
    return outcome;
}

}  // namespace battle
