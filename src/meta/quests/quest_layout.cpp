/*
 * Builds the quest panel with its two tabs, the banner and the notice dots, then adds the
 * controllers that run them. The helpers create nodes and put references to them into View
 * structs, which the controllers take by value. A View must therefore be complete before its
 * controller is added, and this sets the order of the steps in BuildQuests.
 */
#include "core/theme/theme.h"
#include "merge/hud/hud_view.h"
#include "merge/main_plan.h"
#include "meta/common/congrat_panel.h"
#include "meta/common/gem_terms.h"
#include "meta/common/showcase.h"
#include "meta/quests/daily_quest_ctrl.h"
#include "meta/quests/daily_quest_item.h"
#include "meta/quests/mission_ctrl.h"
#include "meta/quests/quest_notices.h"

namespace Pawlind {
namespace {

using namespace theme;
using engine::Clip;
using engine::Ease;
using Rows = std::vector<engine::Ref<DailyQuestItem>>;

constexpr Vec2 kRowSize{880, 172};
constexpr float kListWidth = 912;
// Shared by the collect button and the done mark, so that one takes the other's place. A button
// 200 wide ends at 422, inside the row's half width of 440.
constexpr float kClaimColumn = 322;

// The amount is only the first label; rows pass 0 because DailyQuestItem::Show writes the real
// one. The gem is laid over the blanks that CollectText leaves.
UIButton& AddCollectButton(Node& parent, Vec2 at, int gems) {
    UIButton& button =
        AddButton(parent, "collect", at, {.size = {200, 124}, .label = CollectText(gems), .fontSize = 34});
    AddIcon(button.GetNode(), "gem", {-42, -13}, "icons/gem", 46);
    return button;
}

// Starts hidden, since the button stands in the same spot.
Node& AddDoneMark(Node& parent, Vec2 at) {
    return AddIcon(parent, "done", at, "ui/tick", 112).GetNode().SetActive(false);
}

// The strip reaches from -270 to 214, between the card's edge at -282 and the button's at 222.
// Changing one of these widths means moving its neighbours.
DailyQuestItem& AddQuestRow(Node& list, int index) {
    Node& row = AddListRow(list, "row" + std::to_string(index), {}, kRowSize);
    Node& card = AddCard(row, "card", {-352, 0}, {140, 140});
    // Dark, for the bright blue of the targets.
    AddPlate(row, "strip", {-28, 2}, {484, 140}, kNight);
    // Members in braces are evaluated in the order written, so the children are added in that
    // order too. Icon, description and progress get their content from the first Show.
    return row.Add<DailyQuestItem>(DailyQuestItem::View{
        .card = card.Get<engine::Image>(),
        .IconQuest = AddIcon(card, "icon", {0, 4}, "", 108),
        .Descriptio =
            AddLabel(row, "description", {-28, 34}, "", {.size = {448, 72}, .align = Left, .color = kCream}),
        .SlidePercent = AddProgressBar(row, "progress", {-28, -32}, {.size = {456, 48}}),
        .BtnGet = AddCollectButton(row, {kClaimColumn, 0}, 0),
        .Done = AddDoneMark(row, {kClaimColumn, 0})});
}

// A row's place in the result is the index by which its controller fills it and handles its claim.
Rows AddQuestRows(Node& list, int count) {
    Rows rows;
    for (int i = 0; i < count; ++i) rows.emplace_back(AddQuestRow(list, i));
    return rows;
}

// Fills the three bonus fields of the view; the card itself needs no further reference.
void AddBigQuest(Node& page, DailyQuestCtrl::View& view) {
    Node& card = AddShowcase(page, "big", {0, 420}, {kListWidth, 240}, Plum, {-330, 0});
    AddBob(AddIcon(card, "chest", {-330, 8}, "icons/gem_chest", 210).GetNode(), 6);
    // The number is spelled out here, so it has to change along with kQuestsADay.
    AddLabel(card, "title", {0, 48}, "Finish all five!",
             {.style = Title, .size = {400, 0}, .fontSize = 48, .outline = OutlineOn(Plum)});
    view.bigProgress = AddProgressBar(card, "progress", {0, -34}, {.size = {400, 60}, .color = Honey});
    view.getBigQuest = AddCollectButton(card, {kClaimColumn, 2}, GemTerms::Instance().rewards.allQuests);
    view.doneBigQuest = AddDoneMark(card, {kClaimColumn, 2});
}

// Returns the page for the tab switch, and fills the view with the rows, the countdown and the
// bonus widgets.
Node& AddDailyPage(Node& panel, DailyQuestCtrl::View& view) {
    Node& page = AddLayer(panel, "daily");
    AddBigQuest(page, view);
    // Five rows of 172 with four gaps of 12 take 908 of these 940; a sixth would not fit.
    Node& well = AddWell(page, "well", {0, -188}, {kListWidth, 940});
    view.rows = AddQuestRows(AddColumn(well, "list", {}, 12), DailyQuestConfig::kQuestsADay);
    Node& pill = AddPicture(page, "timer", {0, -708}, "ui/pill_dark", {460, 64}).GetNode();
    AddIcon(pill, "clock", {-210, 2}, "icons/clock", 84);
    view.countdown =
        AddLabel(pill, "countdown", {22, 0}, "", {.style = Number, .size = {380, 0}, .fontSize = 36});
    return page;
}

// A strip that drops in from above the screen, and never takes the finger. It rests over the wallet, where
// it hides neither the enemy nor the ribbon of a popup.
void AddBanner(Node& overlay, QuestNotices::View& view) {
    // The centre rests 120 above the top edge, so a strip 140 high is wholly out of sight.
    constexpr Vec2 kOut{0, MainPlan::FromTop(-120)};
    constexpr Vec2 kIn{0, MainPlan::FromTop(84)};
    Node& root = overlay.AddChild("quest_banner").SetIgnoresPointer(true);
    Node& strip = AddPicture(root, "strip", kOut, "ui/toast", {900, 140}).GetNode().SetAlpha(0);
    view.icon = AddIcon(strip, "icon", {-366, 4}, "", 104);
    AddIcon(strip, "tick", {376, 4}, "ui/tick", 84);
    view.title = AddLabel(strip, "text", {6, 4}, "",
                          {.style = Number, .size = {620, 104}, .fontSize = 36, .outline = kNight});
    // Runs on real time. The strip arrives within 0.4 seconds, rests until 2.7 and is gone at 3,
    // fading only in the last tenth of a second.
    view.banner =
        root.Add<engine::Animator>(engine::TimeBase::Real)
            .AddState(QuestNotices::kBannerState,
                      Clip(3)
                          .Move(strip, {{0, kOut}, {0.4F, kIn, Ease::OutBack}, {2.7F, kIn}, {3, kOut}})
                          .Alpha(strip, {{2.9F, 1}, {3, 0}}));
}

}  // namespace

DailyQuestCtrl& BuildQuests(Node& popups, Node& overlay, const HudView& hud) {
    // The controllers stay shown, to count while the panel is closed.
    Node& root = AddLayer(popups, "daily_quests");
    const Popup popup = AddPopup(root, "quest_panel",
                                 {.size = {1010, 1600},
                                  .title = "Quests",
                                  .showState = DailyQuestCtrl::kShowState,
                                  .hideState = DailyQuestCtrl::kHideState,
                                  .at = {0, -30}});
    DailyQuestCtrl::View view{.open = AddHudOpener(hud, HudPlace::Drawer, "quests", "icons/quest", "Quests"),
                              .animator = popup.animator,
                              .close = popup.close};
    // The order counts: tab 0 is the daily page and tab 1 the missions, and the dots below are
    // attached by these numbers.
    view.tabs = AddTabs(popup.panel, "tabs", {0, 616}, kListWidth,
                        {{"daily_tab", "Daily Quests"}, {"missions_tab", "Missions"}});

    // AddDailyPage also writes into the daily view, so it must run before DailyQuestCtrl gets its
    // copy. The missions page starts hidden, which makes the daily page the first one seen.
    MissionCtrl::View missions{.dailyPage = AddDailyPage(popup.panel, view),
                               .missionPage = AddLayer(popup.panel, "missions").SetActive(false)};
    // Fifteen rows with their gaps are 2748 high against 1280 in view, hence the scroll list.
    // ShowMission goes by rows, so a sixteenth mission would be ranked but not drawn.
    missions.rows = AddQuestRows(
        AddScrollList(*missions.missionPage, "list", {0, -100}, {.size = {kListWidth, 1280}, .spacing = 12})
            .Content(),
        MissionCtrl::kRows);

    QuestNotices::View notices{.openerDot = AddNoticeDot(view.open->GetNode()),
                               .dailyDot = AddNoticeDot(view.tabs->Tab(0).GetNode()),
                               .missionDot = AddNoticeDot(view.tabs->Tab(1).GetNode())};
    // Must come before QuestNotices is added, which copies the view with the banner's parts in it.
    AddBanner(overlay, notices);
    // Both controllers share one QuestNotices, because the opener's dot depends on both tabs.
    view.notices = missions.notices = root.Add<QuestNotices>(notices);
    // Placed under the popup's root, so it is hidden along with the panel.
    view.congrat = missions.congrat = BuildCongratPanel(popup.root);
    popup.root.SetActive(false);

    // Added first, as the daily controller holds a reference to it.
    view.mission = root.Add<MissionCtrl>(missions);
    return root.Add<DailyQuestCtrl>(view);
}

}  // namespace Pawlind
