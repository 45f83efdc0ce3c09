/*
 * Lays out the prepare panel: the enemies' card above, the player's below, the versus icon between
 * them and the two large buttons at the bottom. It makes the nodes and collects them in a View;
 * most texts stay blank until PreparePanel fills them in when it is shown. Where nodes overlap,
 * the order in which they are added matters.
 */
#include "battle_menus/dialogs/dialogs.h"
#include "battle_menus/map/region_art.h"
#include "battle_menus/prepare/prepare_item_view.h"
#include "battle_menus/prepare/prepare_panel.h"
#include "core/theme/theme.h"

namespace battle {

using namespace Pawlind::theme;

namespace {

constexpr float kMiddle = 60;
// The cards stand at 60 + 385 = 445 and 60 - 385 = -325. They are 770 apart and 580 high, which
// leaves a gap of 190 around the middle line.
constexpr float kHalfOffset = 385;
constexpr float kStripHeight = 212;

PreparePanel::Side AddSide(Node& body, std::string name, float y, Tone tone) {
    Node& card = AddCard(body, std::move(name), {0, y}, {1000, 580}, tone);
    Node& power = AddPicture(card, "strength", {300, kStripHeight}, "ui/pill_dark", {310, 80}).GetNode();
    // The values follow the order of Side's fields: rect, container, powerTxt, place. The last
    // repeats the position the card was built at, and SlideIn brings it back there.
    return {card, AddLineUp(card, {0, -50}), AddAmount(power, "power", {}, "icons/battle", "", 42), {0, y}};
}

void AddTeamSwitch(Node& card, PreparePanel::View& view) {
    constexpr Vec2 kArrowSize{96, 96};
    view.prevTeamBtn = AddPictureButton(card, "prev_team", {-410, kStripHeight}, "ui/arrow_left", kArrowSize);
    view.teamNameTxt = AddLabel(card, "team_name", {-255, kStripHeight}, "",
                                {.style = Title, .fontSize = 52, .outline = OutlineOn(Sky)});
    view.nextTeamBtn =
        AddPictureButton(card, "next_team", {-100, kStripHeight}, "ui/arrow_right", kArrowSize);
}

}  // namespace

PreparePanel& BuildPreparePanel(Node& parent, Node& teamBuildPanel, ConfirmDialog& confirmDialog) {
    // Region 0 only fills the place until Refresh sets the backdrop of the current stage.
    const Page page = AddPage(parent, "prepare", {.backdrop = RegionArt::Backdrop(0)});
    PreparePanel::View view{.teamBuildPanel = teamBuildPanel,
                            .confirmDialog = confirmDialog,
                            .backdrop = page.root.Find("backdrop")->Get<engine::Image>(),
                            .title = page.title,
                            .back = page.back};
    // Added before the rays and the cards, so that it darkens the backdrop and not them.
    AddDimmer(page.body).SetAlpha(0.45f);
    AddRays(page.body, "rays", {0, kMiddle}, 1100);
    view.enemy = AddSide(page.body, "enemy", kMiddle + kHalfOffset, Berry);
    AddLabel(*view.enemy.rect, "name", {-450, kStripHeight}, "Enemies",
             {.style = Title, .align = Left, .fontSize = 52, .outline = OutlineOn(Berry)});
    view.mine = AddSide(page.body, "mine", kMiddle - kHalfOffset, Sky);
    AddTeamSwitch(*view.mine.rect, view);
    // Added after both cards, so it lies in front of them as they slide out from its position.
    view.vs = AddIcon(page.body, "vs", {0, kMiddle}, "map/versus", 250).GetNode();
    AddPulse(*view.vs);

    view.editTeamBtn = AddButton(page.body, "edit_team", {-310, -780},
                                 {.size = {380, 150}, .label = "Team", .color = Sky, .icon = "icons/team"});
    view.battleBtn = AddButton(page.body, "start_battle", {210, -780},
                               {.size = {580, 150}, .label = "Battle", .icon = "icons/battle"});
    // The page is hidden before the panel is attached, since it has nothing to show until a stage
    // is chosen.
    return page.root.SetActive(false).Add<PreparePanel>(view);
}

}  // namespace battle
