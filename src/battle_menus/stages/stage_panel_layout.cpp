/*
 * Builds the node tree of the stage panel and gathers the widgets that StagePanel drives into its
 * View. The helpers each add one band of the page and fill in their part of the View, which must
 * be complete before the component is created from it. Texts that depend on the save or the
 * chapter stay blank here and are written by StagePanel::Init.
 */
#include "battle/data/game_data.h"
#include "battle_menus/map/region_art.h"
#include "battle_menus/stages/stage_panel.h"
#include "battle_menus/stages/ticket_clock.h"
#include "core/theme/theme.h"

namespace battle {

using namespace Pawlind::theme;

namespace {

// Each counter pairs a reward's icon with an amount text. Only the text is kept in the View, as
// the icon does not change afterwards.
void AddBalances(Node& body, StagePanel::View& view) {
    Node& row = AddRow(body, "balances", {0, 716}, 16);
    const auto add = [&](const char* name, RewardType type) -> engine::Text& {
        const std::string icon = GameData::Instance().rewardSprites.GetRewardSprite(type);
        return AddCounter(row, name, {}, {.icon = icon, .width = 246}).amount;
    };
    view.gems = add("gems", RewardType::Gem);
    view.playTickets = add("play_tickets", RewardType::PlayAmount);
    view.sweepTickets = add("sweep_tickets", RewardType::SweepAmount);
    view.tileTickets = add("tile_tickets", RewardType::TileTicket);
}

void AddChapterBar(Node& body, StagePanel::View& view) {
    constexpr float kHeight = 180;
    // The shelf catches the pointer, so that a press on it does not reach a row scrolled beneath
    // it. The footer does the same at the lower end.
    AddPicture(body, "shelf", {0, kHeight - 16}, "ui/header", {1080, 160}).GetNode().SetCatchesPointer(true);
    view.chapterName = AddRibbon(body, "chapter", {0, kHeight - 14}, "", 740);
    view.prevChapter = AddPictureButton(body, "prev", {-456, kHeight}, "ui/arrow_left", {112, 112});
    view.nextChapter = AddPictureButton(body, "next", {456, kHeight}, "ui/arrow_right", {112, 112});
}

void AddTeamBar(Node& body, StagePanel::View& view) {
    Node& bar =
        AddPicture(body, "footer", {0, -865}, "ui/footer", {1080, 190}).GetNode().SetCatchesPointer(true);
    view.teams = AddTabs(bar, "teams", {-150, -12}, 720,
                         {{"team1", "Team 1"}, {"team2", "Team 2"}, {"team3", "Team 3"}});
    // Tab index 2 is the third team. The plus is a child of that tab, so the tabs must exist
    // first; ShowTeamButtons switches it off once the team is bought.
    view.moreTeam = AddIcon(view.teams->Tab(2).GetNode(), "more", {0, 2}, "icons/plus", 64).GetNode();
    view.editTeam = AddButton(bar, "edit_team", {374, -12},
                              {.size = {280, 116}, .label = "Edit", .color = Sky, .icon = "icons/team"});
}

}  // namespace

StagePanel& BuildStagePanel(Node& parent, const StagePanel::Panels& panels) {
    // Region 0 only gives the page a first picture; Init replaces it with that of the listed
    // region.
    const Page page = AddPage(parent, "stage_panel", {.backdrop = RegionArt::Backdrop(0)});
    StagePanel::View view{.panels = panels,
                          .backdrop = page.root.Find("backdrop")->Get<engine::Image>(),
                          .chapterNumber = page.title,
                          .back = page.back};
    view.shop =
        AddIconButton(page.header, "open_shop", {450, 4}, {.icon = "icons/shop", .color = Plum, .size = 116});
    AddBalances(page.body, view);
    // With positions taken as centres, the list spans y 108 down to -776. The shelf reaches down
    // to 84 and the footer up to -770, so both overlap the list's ends and are added after it.
    view.list =
        AddScrollList(page.body, "list", {0, -334}, {.size = {1080, 884}, .spacing = 10, .well = false});
    AddChapterBar(page.body, view);
    AddTeamBar(page.body, view);
    // The clock sits on the panel's own node, so showing and hiding the panel also starts and
    // stops its ticking.
    page.root.SetActive(false).Add<TicketClock>();
    return page.root.Add<StagePanel>(view);
}

}  // namespace battle
