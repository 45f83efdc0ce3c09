/*
 * Draws one calendar day in the state it is given and turns a press into either a claim or a
 * request for the tooltip, leaving payment to whoever listens.
 */
#include "meta/calendar/item_daily.h"

#include "core/tables/daily_tables.h"
#include "core/theme/theme.h"
#include "platform/format.h"

namespace Pawlind {

void ItemDaily::Show(int value, State state) {
    _value = value;
    _isReward = state == State::Due;
    const bool gems = _daily.DailyType == DailyRewardType::GEM;
    _view.BgItem->SetPicture(theme::Art("card", gems ? theme::Berry : theme::Cream));
    _view.Icon->SetPicture(_daily.Icon);
    _view.TxtDay->SetText(_daily.DayStt);
    _view.TxtQuantity->SetText(platform::Format("x{0}", value));
    _view.ObjSelect->SetActive(_isReward);
    _view.ObjDone->SetActive(state == State::Claimed);
}

void ItemDaily::OnClickDown() {
    if (_isReward) {
        // Showing the day as claimed clears _isReward before any listener runs, so a second press
        // asks for the tooltip and cannot pay again.
        Show(_value, State::Claimed);
        DelegateReward.Emit(*this);
    } else {
        DelegateTooltip.Emit(*this);
    }
}

}  // namespace Pawlind
