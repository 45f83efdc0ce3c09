/*
 * Fills and runs the popup for a defeated level. Show sets the texts, figure and rewards and
 * starts a countdown, which OnFrame runs down. Either the button or the end of the countdown leads
 * to Close, which flags that an enemy should load and hands EnterMap to HidePopup.
 */
#include "meta/enemy_rewards/boss_complete.h"

#include "core/ads/ads_manager.h"
#include "core/defs/config.h"
#include "core/defs/string_define.h"
#include "core/tables/game_assets.h"
#include "engine/figure/figure.h"
#include "engine/render/text.h"
#include "engine/scene/scene_manager.h"
#include "merge/board/game_manager.h"
#include "merge/enemies/data_config.h"
#include "merge/hud/ui_manager.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/numbers.h"

namespace Pawlind {

namespace {

constexpr float kCountdownSeconds = 10;

void EnterMap() {
    engine::Scenes().Load(StringDefine::SCENE_MAP, engine::LoadMode::Additive);
    GameManager& board = *GameManager::Instance();
    platform::LogInfo("{}, {}", board.timeCountVideo, Config::TIME_VIEW_VIDEO);
    // The count is reset only after an ad, so a visit that shows none lets it stand. A count equal
    // to the limit still shows none.
    if (board.timeCountVideo <= Config::TIME_VIEW_VIDEO) return;
    AdsManager::Instance()->ShowAds({}, "", ADSTYPE::Interstitial, false);
    board.ResetTimeCountVideo();
}

}  // namespace

void BossComplete::OnCreate() {
    _view.nextStage->clicked.Connect(*this, &BossComplete::Close);
}

void BossComplete::Show(int lvMonster, const std::string& monsterName) {
    UIManager::ShowPopup(GetNode());
    _view.note->SetText(platform::Format(
        "You have defeated Level {0}\n <color=#55E539FF><size=60> {1} </size></color>\n You receive:",
        lvMonster, monsterName));
    _view.monsterName->SetText(monsterName);
    // Levels count from 1 but both tables from 0, so level 5 looks up index 4 here and in
    // RewardOf.
    const FigureLook& look = GameAssets::Instance().monsters.NearestMonster(lvMonster - 1).Skeleton;
    _view.monster->SetFigure(look.figure, look.skin);

    const EnemyReward reward = DataConfig::RewardOf(lvMonster - 1);
    _view.rewards.Show(reward, "+");
    // Each label's parent is its card, so a reward of zero hides the whole card. Soul has no such
    // line and stays in view.
    _view.rewards.gems->GetNode().Parent()->SetActive(reward.gems > 0);
    _view.rewards.medals->GetNode().Parent()->SetActive(reward.medals > 0);
    _view.rewards.chests->GetNode().Parent()->SetActive(reward.chests > 0);
    _allowChangeScene = false;
    _timeNext = kCountdownSeconds;
}

void BossComplete::OnFrame() {
    if (_allowChangeScene) return;
    _timeNext -= engine::DeltaTime();
    // The rounded figure shows 10 while 9.6 seconds are left, and 0 for the last moments.
    _view.nextStage->SetLabel(platform::Format("Next Stage\n({0})", platform::RoundToInt(_timeNext)));
    if (_timeNext > 0) return;
    // Stops the countdown, so that later frames don't close the popup again; Show clears it.
    _allowChangeScene = true;
    Close();
}

void BossComplete::Close() {
    UIManager::Instance()->shouldLoadEnemy = true;
    UIManager::HidePopup(GetNode(), EnterMap);
}

}  // namespace Pawlind
