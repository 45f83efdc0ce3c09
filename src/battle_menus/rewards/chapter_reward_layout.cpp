/*
 * Builds the chapter reward popup: an island between two arrows, a star bar, a row for the rewards
 * and the claim button. The helpers each fill their part of one ChapterRewardPanel::View, which is
 * complete by the time the panel is added to the hidden root. Island, rewards and star count stay
 * blank until the panel's Init draws a chapter.
 */
#include "battle_menus/reveal/panel_receive.h"
#include "battle_menus/rewards/chapter_reward_panel.h"
#include "core/theme/theme.h"

namespace battle {

using namespace Pawlind::theme;

namespace {

void AddShowcase(Node& panel, ChapterRewardPanel::View& view) {
    Node& card = AddCard(panel, "showcase", {0, 260}, {820, 560}, Sky);
    AddRays(card, "rays", {}, 540, kWhite);
    view.island = AddIcon(card, "island", {0, 4}, "", 540);
    // The island reaches 270 to either side of the middle, and the arrows begin at 336 - 56 = 280,
    // so they stay clear of it.
    view.prevBtn = AddPictureButton(card, "prev", {-336, 0}, "ui/arrow_left", {112, 112});
    view.nextBtn = AddPictureButton(card, "next", {336, 0}, "ui/arrow_right", {112, 112});
}

// Button and "All claimed" row share one position; Init shows one and hides the other.
void AddClaim(Node& panel, Vec2 at, ChapterRewardPanel::View& view) {
    view.claimBtn = AddButton(panel, "claim", at, {.size = {420, 130}, .label = "Claim"});
    view.doneClaimImg = AddRow(panel, "done", at);
    AddIcon(*view.doneClaimImg, "tick", {}, "ui/tick", 110);
    AddLabel(*view.doneClaimImg, "label", {}, "All claimed", {.style = Heading, .color = kLeafInk});
}

}  // namespace

ChapterRewardPanel& BuildChapterRewardPanel(Node& parent, PanelReceive2& reveal) {
    const Popup popup =
        AddPopup(parent, "chapter_rewards", {.size = {940, 1340}, .title = "Chapter", .color = Honey});
    ChapterRewardPanel::View view{.panelReceive2 = reveal, .titleTxt = popup.title, .close = popup.close};
    AddShowcase(popup.panel, view);
    view.stars = AddProgressBar(popup.panel, "stars", {30, -96}, {.size = {700, 68}, .color = Honey});
    AddIcon(popup.panel, "star", {-330, -92}, "icons/star", 120);
    Node& well = AddDarkWell(popup.panel, "rewards", {0, -300}, {820, 260});
    view.rewardParent = AddRow(well, "cards", {}, 36).SetScale(1.15f);
    AddClaim(popup.panel, {0, -534}, view);
    return popup.root.SetActive(false).Add<ChapterRewardPanel>(view);
}

}  // namespace battle
