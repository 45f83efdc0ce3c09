/*
 * Runs the calendar popup from its announcement to its closing. Showing the node leads to a set-up
 * that reads the stored progress afresh and passes an amount and a state to each cell. The cells
 * report presses and releases through signals, which are answered here by paying, or by showing
 * and hiding the tooltip. Closing plays an animation first, and only its end deactivates the node.
 */
#include "meta/calendar/daily_reward_scr.h"

#include "core/profile/c_player.h"
#include "core/theme/theme.h"
#include "merge/tutorial/lessons.h"
#include "meta/calendar/calendar_rules.h"
#include "meta/calendar/item_daily.h"
#include "meta/common/closing.h"
#include "meta/common/congrat_panel.h"
#include "meta/side_menu/option.h"
#include "platform/format.h"

namespace Pawlind {
namespace {

constexpr float kCloseSeconds = 0.45F;
// A hundred canvas units, converted because the node positions that it is added to are in world
// units.
constexpr float kTooltipLift = 100 / engine::kCanvasUnitsPerWorldUnit;

// With 4 days claimed and a reward waiting, days 1 to 4 are Claimed, day 5 is Due and the rest are
// Later. With none waiting, day 5 is Later as well.
ItemDaily::State StateOf(const DailyItem& day, const CalendarState& calendar) {
    if (day.Id <= calendar.claimedDays) return ItemDaily::State::Claimed;
    const bool due = calendar.rewardWaits && day.Id == calendar.claimedDays + 1;
    return due ? ItemDaily::State::Due : ItemDaily::State::Later;
}

}  // namespace

void DailyRewardScr::OnCreate() {
    _view.close->clicked.Connect(*this, &DailyRewardScr::OnClickClose);
    for (const auto& cell : _view.cells) {
        cell->DelegateReward.Connect(*this, [this](const ItemDaily& day) { OnClickReward(day); });
        cell->DelegateTooltip.Connect(*this, [this](const ItemDaily& day) { OnClickTooltip(day); });
        cell->DelegateClose.Connect(*this, [this] { OnClickCloseToolTip(); });
    }
}

void DailyRewardScr::AnnounceReward() {
    SetNotice(true);
    // Activating a node that is already live would not call OnShow again, so an open popup is set
    // up directly.
    if (IsLive()) {
        SetUp();
    } else if (!Lessons::IsRunning()) {
        // Under a lesson's dimmer it could not be closed, and would hide what the lesson points at.
        GetNode().SetActive(true);
    }
}

void DailyRewardScr::SetUp() {
    // An announcement can arrive while the popup is closing. The routine left from that would
    // otherwise deactivate the popup just after it was set up again.
    _closing.Stop();
    _view.animator->Play(kAppearState);
    _view.congrat->Hide();
    UpdateValue();
}

void DailyRewardScr::UpdateValue() const {
    const CalendarState calendar = CalendarState::Read();
    const VipConfig& tier = CPlayer::GetVipConfig();
    for (const auto& cell : _view.cells)
        cell->Show(CalendarRules::Amount(cell->Day(), tier), StateOf(cell->Day(), calendar));
}

void DailyRewardScr::SetNotice(bool lit) const {
    _view.noticeDaily->SetActive(lit);
    RefreshMenuNotice();
}

void DailyRewardScr::OnClickReward(const ItemDaily& cell) const {
    const DailyItem& day = cell.Day();
    // The cell's stored value is used for the texts and for the payment, so the player gets
    // exactly the amount that was on display.
    _view.congrat->Show({.icon = day.Icon,
                         .quantity = platform::Format(day.SymbolReceived, cell.Value()),
                         .name = day.Name,
                         .description = platform::Format(day.Description, cell.Value())});
    CalendarRules::Claim(day, cell.Value());
    SetNotice(false);
}

void DailyRewardScr::OnClickTooltip(const ItemDaily& cell) const {
    const Tooltip& tip = _view.tooltip;
    // Only the height follows the cell. The x stays as it is, because the card is almost as wide
    // as the grid.
    tip.root->SetActive(true).SetPosition(
        {tip.root->Position().x, cell.GetNode().Position().y + kTooltipLift});
    tip.icon->SetPicture(cell.Day().Icon);
    tip.name->SetText(cell.Day().Name);
    tip.description->SetText(platform::Format(cell.Day().Description, cell.Value()));
}

void DailyRewardScr::OnClickCloseToolTip() const {
    _view.tooltip.root->SetActive(false);
}

void DailyRewardScr::OnClickClose() {
    // Further taps during the closing animation are ignored, so they neither restart it nor put
    // off the end.
    if (_closing.IsRunning()) return;
    _view.animator->Play(kHideState);
    _closing = StartRoutine(IEHideMe());
}

engine::Routine DailyRewardScr::IEHideMe() {
    co_await engine::Seconds(kCloseSeconds);
    GetNode().SetActive(false);
}

// The deactivation in IEHideMe ends up here, so a claim goes into the cloud save when the popup
// closes.
void DailyRewardScr::OnHide() {
    CloudSaveIfClosed(GetNode());
}

}  // namespace Pawlind
