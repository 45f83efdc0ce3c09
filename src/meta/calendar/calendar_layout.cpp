/*
 * Builds the calendar popup as a tree of nodes and hands the parts that change later to two
 * behaviours. Each table day becomes a cell with its own ItemDaily, and the cells, the tooltip and
 * the congratulation panel go into the view of the one DailyRewardScr. Pictures and letterings of
 * cells and tooltip stay empty here, because ItemDaily::Show and the tooltip handler fill them at
 * run time. Order matters, since later children cover earlier ones.
 */
#include "core/defs/config.h"
#include "core/tables/game_assets.h"
#include "core/theme/theme.h"
#include "meta/calendar/daily_reward_scr.h"
#include "meta/calendar/item_daily.h"
#include "meta/common/congrat_panel.h"
#include "platform/format.h"

namespace Pawlind {
namespace {

using namespace theme;

constexpr Vec2 kCellSize{176, 212};
constexpr int kColumns = 5;
constexpr float kNarrowed = 0.72F;
// The lettering stays inside the card's rim, whose inner edge is about this far in.
constexpr float kRim = 14;
constexpr float kLightDegreesPerSecond = 20;

// The frame is 186 x 222, so 5 units of it show on every side of the 176 x 212 cell. The rays are
// 340 wide and are clipped to 166 x 192, and the two sets turn opposite ways. ItemDaily::Show
// lights all this for the due day only.
Node& AddHighlight(Node& cell) {
    Node& select = AddCard(cell, "select", {}, kCellSize + Vec2{10, 10}, Leaf);
    Node& lights = select.AddChild("lights", {0, 4}, kCellSize - Vec2{10, 20}).SetClipsChildren(true);
    for (const float way : {1.F, -1.F})
        AddSpin(AddIcon(lights, "light", {}, "ui/rays", 340).GetNode(), way * kLightDegreesPerSecond);
    AddPulse(select, 1.05F);
    return select;
}

Node& AddClaimedMark(Node& cell) {
    Node& done = AddPlate(cell, "done", {}, kCellSize - Vec2{4, 4}, kCream.WithAlpha(0.6F)).GetNode();
    AddIcon(done, "tick", {0, 2}, "ui/tick", 112);
    return done;
}

ItemDaily& AddCell(Node& grid, const DailyItem& day) {
    Node& cell = AddCard(grid, "day" + std::to_string(day.Id), {}, kCellSize);
    const LabelOptions lettering{.style = Tag, .size = {kCellSize.x - 2 * kRim, 0}};
    ItemDaily::View view{.BgItem = cell.Get<engine::Image>(), .ObjSelect = AddHighlight(cell)};
    view.Icon = AddIcon(cell, "icon", {0, 4}, "", 112);
    view.TxtDay = AddLabel(cell, "caption", {0, 76}, "", lettering);
    view.TxtQuantity = AddLabel(cell, "quantity", {0, -64}, "", lettering);
    view.TxtQuantity->SetColor(kHoney);
    // Soul runs to ten digits, which fit only when they are narrowed.
    if (day.DailyType == DailyRewardType::SOUL) {
        // The box is widened by the factor that the scale takes away: 176 - 2 * 14 = 148 units,
        // divided by 0.72 gives about 206, which is drawn 148 wide again.
        view.TxtQuantity->GetNode().SetScale(Vec2{kNarrowed, 1}).SetSize({lettering.size.x / kNarrowed, 0});
    }
    // Added after the icon and the letterings so that the pale veil and its tick lie over them.
    view.ObjDone = AddClaimedMark(cell);
    return cell.Add<ItemDaily>(day, view);
}

DailyRewardScr::Tooltip AddDayTooltip(Node& parent) {
    Node& tip = AddCard(parent, "tooltip", {}, {860, 200}, Plum);
    // With the pivot in the middle of the lower edge, the position set on a press is where the
    // card's bottom goes, and it extends upwards from there. It ignores the pointer because it
    // appears while a cell is still being pressed.
    tip.SetPivot({0.5F, 0}).SetIgnoresPointer(true).SetActive(false);
    const Color outline = OutlineOn(Plum);
    return {.root = tip,
            .icon = AddIcon(tip, "icon", {-320, 4}, "", 150),
            .name = AddLabel(
                tip, "name", {90, 52}, "",
                {.style = Number, .size = {620, 0}, .align = Left, .color = kHoney, .outline = outline}),
            .description = AddLabel(tip, "description", {90, -20}, "",
                                    {.style = Tag, .size = {620, 90}, .align = Left, .outline = outline})};
}

}  // namespace

DailyRewardScr& BuildCalendar(Node& popups, UIButton& opener) {
    const Popup popup = AddPopup(popups, "calendar",
                                 {.size = {1030, 1640},
                                  .title = "Daily Rewards",
                                  .color = Sky,
                                  .showState = DailyRewardScr::kAppearState,
                                  .hideState = DailyRewardScr::kHideState,
                                  .at = {0, -30}});
    // The dot hangs on the opener, not on the popup, so it can be seen while the calendar is
    // closed.
    DailyRewardScr::View view{
        .animator = popup.animator, .close = popup.close, .noticeDaily = AddNoticeDot(opener.GetNode())};
    AddLabel(popup.panel, "hint", {0, 668}, "Come back every day and tap your gift!", {.size = {900, 0}});
    Node& grid = AddGrid(popup.panel, "days", {0, -36}, kColumns, {12, 10});
    for (const DailyItem& day : GameAssets::Instance().calendar.TotalDaily) {
        // Days past the cycle's length get no cell, since the stored progress is clamped to the
        // same limit and could never reach them.
        if (day.Id <= DailyConfig::kDays) view.cells.emplace_back(AddCell(grid, day));
    }
    AddLabel(popup.panel, "vip", {0, -738},
             platform::Format("<icon=icons/vip> Every gift adds {0} VIP points", Config::VIP_PER_DAY),
             {.size = {900, 0}, .color = kPlumInk});
    // The tooltip and the panel belong to the root and not to the grid, which would lay them out
    // as cells. The panel comes last so that it covers the tooltip too.
    view.tooltip = AddDayTooltip(popup.root);
    view.congrat = BuildCongratPanel(popup.root);
    return popup.root.SetActive(false).Add<DailyRewardScr>(view);
}

}  // namespace Pawlind
