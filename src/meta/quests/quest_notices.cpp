/*
 * Plays the banner for a finished quest and derives the opener's dot from those of the two tabs.
 */
#include "meta/quests/quest_notices.h"

#include "core/theme/theme.h"
#include "meta/quests/quest_rules.h"
#include "meta/side_menu/option.h"

namespace Pawlind {

bool QuestNotices::Announce(ProgressQuest& quest) const {
    // An unfinished quest returns before the exchange, so its banner is not used up.
    if (!quest.IsClaimable() || std::exchange(quest.HasNotice, true)) return false;
    _view.title->SetText(quest.Description + " complete");
    _view.icon->SetPicture(quest.IconQuest);
    _view.banner->Play(kBannerState);
    return true;
}

void QuestNotices::SetDot(engine::Node& dot, bool lit) const {
    dot.SetActive(lit);
    // Read after the change above, to include it.
    _view.openerDot->SetActive(_view.dailyDot->IsActive() || _view.missionDot->IsActive());
    RefreshMenuNotice();
}

}  // namespace Pawlind
