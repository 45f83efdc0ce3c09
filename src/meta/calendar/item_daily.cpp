#include "meta/calendar/item_daily.h"

#include "core/tables/daily_tables.h"
#include "core/theme/theme.h"
#include "platform/format.h"

namespace Pawlind {

void ItemDaily::Show(int value, State state) {
    _value = value;
    _isReward = state == State::Due;
    const bool gems = _daily.DailyType == DailyRewardType::GEM;
    _view.background->SetPicture(theme::Art("card", gems ? theme::Berry : theme::Cream));
    _view.icon->SetPicture(_daily.Icon);
    _view.day->SetText(_daily.DayStt);
    _view.quantity->SetText(platform::Format("x{0}", value));
    _view.select->SetActive(_isReward);
    _view.done->SetActive(state == State::Claimed);
}

void ItemDaily::OnPointerDown(const engine::Pointer&) {
    if (_isReward) {
        Show(_value, State::Claimed);
        claimed.Emit(*this);
    } else {
        held.Emit(*this);
    }
}

}  // namespace Pawlind
