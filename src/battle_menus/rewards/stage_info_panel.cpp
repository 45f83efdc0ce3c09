/*
 * Builds and fills the popup that lists a stage's enemies and possible rewards. The reward cards
 * are made once with the popup, and Init then only fills, shows or hides them for the given stage.
 * Init does not open the popup; whoever calls it has to activate the node.
 */
#include "battle_menus/rewards/stage_info_panel.h"

#include "battle/hud/reward_item_view.h"
#include "battle/rules/level_helper.h"
#include "battle/rules/reward_helper.h"
#include "battle_menus/prepare/prepare_item_view.h"
#include "core/theme/theme.h"
#include "core/theme/vignettes.h"
#include "platform/format.h"

namespace battle {

using namespace Pawlind::theme;

namespace {

// Two full rows of kRewardColumns. Rewards beyond the eighth get no card.
constexpr int kRewardCards = 8;
constexpr int kRewardColumns = 4;
constexpr float kRewardScale = 1.18f;

void AddHeading(Node& card, float y, const std::string& icon, const std::string& text) {
    AddAmount(card, "heading", {0, y}, icon, text, 50);
}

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
        // The index moves on only for a card that is shown. With 3 rewards, cards 0 to 2 are
        // filled, the index stops at 3, and the remaining five are hidden.
        card->SetActive(index < rewards.size());
        if (card->IsActive()) card->Get<RewardItemView>()->SetUp(rewards[index++]);
    }
}

StageInfoPanel& BuildStageInfoPanel(Node& parent) {
    const Popup popup =
        AddPopup(parent, "stage_info", {.size = {1030, 1340}, .title = "Stage", .color = Sky});
    StageInfoPanel::View view{.titleTxt = popup.title};
    // The enemy card covers y 0 to 560 and the reward card below it -604 to -24, which leaves a
    // gap of 24 between them.
    Node& enemies = AddCard(popup.panel, "enemies", {0, 280}, {950, 560}, Berry);
    AddHeading(enemies, 218, "icons/enemy", "Enemies");
    view.enemyContainer = AddLineUp(enemies, {0, -38});
    Node& rewards = AddShowcase(popup.panel, "rewards", {0, -314}, {950, 580}, Plum);
    AddHeading(rewards, 228, "icons/gift", "Rewards");
    view.rewardContainer =
        AddGrid(rewards, "cards", {0, -36}, kRewardColumns, {20, 20}).SetScale(kRewardScale);
    for (int i = 0; i < kRewardCards; ++i) {
        Instantiate(RewardItemView::Pref(), *view.rewardContainer).SetName(fmt::format("reward{}", i));
    }
    // The capture refers to the node itself, not to the local `popup`, which is gone when the
    // button is clicked.
    popup.close->clicked.Connect(popup.root, [&root = popup.root] { root.SetActive(false); });
    return popup.root.SetActive(false).Add<StageInfoPanel>(view);
}

}  // namespace battle
