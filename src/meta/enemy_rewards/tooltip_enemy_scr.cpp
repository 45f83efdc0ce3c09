/*
 * Builds the enemy's reward tooltip, hands it to the UIManager, and fills its amounts anew at each
 * showing.
 */
#include "meta/enemy_rewards/tooltip_enemy_scr.h"

#include "core/defs/string_define.h"
#include "core/store/player_prefs_helper.h"
#include "merge/enemies/data_config.h"
#include "merge/hud/ui_manager.h"
#include "merge/main_plan.h"

namespace Pawlind {

void TooltipEnemyScr::OnShow() {
    // The stored level already counts from 0, so nothing is subtracted, unlike in
    // BossComplete::Show.
    _lines.Show(DataConfig::RewardOf(PlayerPrefsHelper::GetInt(StringDefine::LEVEL_MONSTER)), "");
}

TooltipEnemyScr& BuildEnemyTooltip(engine::Node& popups) {
    RewardLines lines;
    engine::Node& card = AddRewardTooltip(popups, "enemy_tip", {200, MainPlan::FromTop(510)}, lines);
    UIManager::Instance()->SetEnemyTooltip(card);
    return card.Add<TooltipEnemyScr>(lines);
}

}  // namespace Pawlind
