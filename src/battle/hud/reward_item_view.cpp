/*
 * Builds reward cards and shows a list of rewards with them. Fill empties the container into the
 * pool, takes a card for each reward and calls SetUp on it, which looks up the icon and writes the
 * text. BuildCard leaves icon and amount blank, so a new card means nothing until SetUp has run.
 */
#include "battle/hud/reward_item_view.h"

#include "battle/common/helper.h"
#include "battle/common/object_pool.h"
#include "battle/data/beast_prefs.h"
#include "battle/data/game_data.h"
#include "core/theme/theme.h"

namespace battle {
namespace {

using namespace Pawlind::theme;

void BuildCard(Node& card) {
    card.SetSize(RewardItemView::kSize).Add<engine::Image>(Art("card", Cream));
    card.Add<RewardItemView>(RewardItemView::View{
        AddIcon(card, "icon", {0, 18}, "", 108),
        AddLabel(card, "amount", {0, -48}, "", {.style = Tag, .size = {156, 0}, .fontSize = 40}),
        AddIcon(card, "medal", {56, 54}, "battle_icons/reward_medal", 58).GetNode()});
}

// The two monster medal types show a word in place of their amount; other types show the formatted
// number.
std::string AmountText(const RewardModel& reward) {
    if (reward.rewardType == RewardType::CommonMedalMonster) return "Common";
    if (reward.rewardType == RewardType::RandomMedalMonster) return "Random";
    return Helper::FormatNumber(reward.amount);
}

}  // namespace

engine::Template RewardItemView::Pref() {
    return {"reward", BuildCard};
}

void RewardItemView::Fill(Node& container, const std::vector<RewardModel>& rewards) {
    ObjectPool::ReleaseChildren(container);
    for (const RewardModel& reward : rewards) {
        ObjectPool::GetPooledObject(Pref(), container).Get<RewardItemView>()->SetUp(reward);
    }
}

void RewardItemView::SetUp(const RewardModel& rewardModel) const {
    const RewardType type = rewardModel.rewardType;
    const std::string icon = IsBeastReward(type)
                                 ? BeastPrefs::Instance().GetBeastPref(BeastOfReward(type)).icons.front()
                                 : GameData::Instance().rewardSprites.GetRewardSprite(type);
    if (!icon.empty()) _view.icon->SetPicture(icon);
    _view.amount->SetText(AmountText(rewardModel));
    // Set both ways, because a pooled card may last have shown a beast's medal and would still
    // carry the mark.
    _view.medalImg->SetActive(IsBeastReward(type));
}

}  // namespace battle
