/*
 * Writes an enemy's four reward amounts into labels, and builds the tooltip card that holds such
 * labels. AddRewardTooltip fills the caller's RewardLines, whose Show can then be called for each
 * new reward.
 */
#include "meta/enemy_rewards/reward_lines.h"

#include "core/economy/utils.h"
#include "core/theme/theme.h"
#include "merge/enemies/data_config.h"

namespace Pawlind {

using namespace theme;

void RewardLines::Show(const EnemyReward& reward, const std::string& prefix) const {
    // Only soul goes through FormatNumber; the others are written out in full.
    soul->SetText(prefix + Utils::FormatNumber(reward.soul));
    gems->SetText(prefix + std::to_string(reward.gems));
    medals->SetText(prefix + std::to_string(reward.medals));
    chests->SetText(prefix + std::to_string(reward.chests));
}

Node& AddRewardTooltip(Node& parent, std::string name, Vec2 at, RewardLines& lines) {
    Node& card = AddPicture(parent, std::move(name), at, "ui/toast", {380, 400}).GetNode();
    AddLabel(card, "title", {0, 148}, "Rewards", {.style = Number, .color = kHoney, .outline = kNight});
    // Gives each amount a row node of its own, which keeps the rule that a label's parent is its
    // row. The rows lie 70 apart, from 80 down to -130.
    const auto addLine = [&card](const char* line, float y, const char* icon) -> engine::Text& {
        Node& row = card.AddChild(line, {0, y});
        AddIcon(row, "icon", {-110, 0}, icon, 64);
        return AddLabel(row, "amount", {-62, 0}, "", {.style = Number, .align = Left, .outline = kNight});
    };
    lines.soul = addLine("soul", 80, "icons/soul");
    lines.gems = addLine("gems", 10, "icons/gem");
    lines.medals = addLine("medals", -60, "icons/merge_medal");
    lines.chests = addLine("chests", -130, "icons/boost_chest");
    return card.SetIgnoresPointer(true).SetActive(false);
}

}  // namespace Pawlind
