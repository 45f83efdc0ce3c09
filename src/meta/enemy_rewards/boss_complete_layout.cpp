/*
 * Builds the level-defeated popup, hidden, and gives its changing parts to BossComplete through
 * the View. The stage holds the monster with its name and note, and below it come the reward cards
 * and the button. Texts and figure start empty, as BossComplete::Show fills them.
 */
#include "core/theme/theme.h"
#include "engine/figure/figure.h"
#include "meta/enemy_rewards/boss_complete.h"

namespace Pawlind {

using namespace theme;

namespace {

engine::Text& AddRewardCard(Node& row, std::string name, const std::string& icon, Tone tone) {
    Node& card = AddCard(row, std::move(name), {}, {200, 210}, tone);
    AddIcon(card, "icon", {0, 30}, icon, 116);
    // The label must sit directly on the card, because BossComplete::Show hides a card through its
    // label's parent.
    return AddLabel(card, "amount", {0, -56}, "", {.style = Number, .size = {180, 0}});
}

}  // namespace

BossComplete& BuildBossComplete(Node& popups) {
    const Popup popup =
        AddPopup(popups, "level_defeated",
                 {.size = {960, 1320}, .title = "Victory!", .color = Honey, .closeButton = false});
    BossComplete::View view;
    Node& stage = AddCard(popup.panel, "stage", {0, 195}, {850, 710}, Plum);
    AddRays(stage, "rays", {0, 130}, 460);
    view.monster = AddPortrait(stage, "monster", {0, 150}, "", {.size = 330});
    view.monsterName = AddBadge(stage, "name", {0, -30}, "", 440);
    view.note =
        AddLabel(stage, "note", {0, -205}, "", {.style = Number, .size = {800, 250}, .outline = kNight});

    // Four cards 200 wide with three gaps of 14 take 842 of the panel's 960.
    Node& rewards = AddRow(popup.panel, "rewards", {0, -285}, 14);
    view.rewards = {.soul = AddRewardCard(rewards, "soul", "icons/soul_pile", Honey),
                    .gems = AddRewardCard(rewards, "gems", "icons/gem", Sky),
                    .medals = AddRewardCard(rewards, "medals", "icons/merge_medal", Leaf),
                    .chests = AddRewardCard(rewards, "chests", "icons/boost_chest", Berry)};
    // The label matches the ten seconds from which BossComplete counts down, and is replaced on
    // its first frame.
    view.nextStage = AddButton(popup.panel, "next_stage", {0, -510},
                               {.size = {460, 180}, .label = "Next Stage\n(10)", .fontSize = 46});
    return popup.root.SetActive(false).Add<BossComplete>(view);
}

}  // namespace Pawlind
