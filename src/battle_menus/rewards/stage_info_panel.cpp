#include "battle_menus/rewards/stage_info_panel.h"

#include "battle/hud/reward_item_view.h"
#include "battle/rules/level_helper.h"
#include "battle/rules/reward_helper.h"
#include "battle_menus/prepare/prepare_item_view.h"
#include "core/theme/theme.h"
#include "platform/format.h"

namespace battle {

using namespace Pawlind::theme;

namespace {

constexpr int kRewardCards = 8;

}  // namespace

void StageInfoPanel::Init(int stage) const {
    _view.titleTxt->SetText(fmt::format("Stage:{}", stage));
    ShowEnemies(*_view.enemyContainer, LevelHelper::GetStageEnemies(stage));
    Rewards(stage);
}

void StageInfoPanel::Rewards(int stage) const {
    const std::vector<RewardModel> rewards = RewardHelper::GetCanStageRewards(stage);
    std::size_t index = 0;
    for (Node* card : _view.rewardContainer->Children()) {
        card->SetActive(index < rewards.size());
        if (card->IsActive()) card->Get<RewardItemView>()->SetUp(rewards[index++]);
    }
}

StageInfoPanel& BuildStageInfoPanel(Node& parent) {
    const Popup popup =
        AddPopup(parent, "stage_info", {.size = {1010, 1290}, .title = "Stage", .color = Sky});
    StageInfoPanel::View view{.titleTxt = popup.title};
    AddLabel(popup.panel, "enemies_heading", {0, 490}, "Enemies", {.style = Heading});
    view.enemyContainer = AddLineUp(popup.panel, {0, 240});
    AddLabel(popup.panel, "rewards_heading", {0, -50}, "Rewards", {.style = Heading});
    Node& well = AddDarkWell(popup.panel, "rewards", {0, -334}, {910, 480});
    view.rewardContainer = AddGrid(well, "cards", {}, kRewardCards / 2, {36, 36});
    for (int i = 0; i < kRewardCards; ++i) {
        Instantiate(RewardItemView::Pref(), *view.rewardContainer).SetName(fmt::format("reward{}", i));
    }
    popup.close->clicked.Connect(popup.root, [&root = popup.root] { root.SetActive(false); });
    return popup.root.SetActive(false).Add<StageInfoPanel>(view);
}

}  // namespace battle
