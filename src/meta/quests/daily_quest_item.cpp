/*
 * Draws a row from a quest's or mission's progress and sets the same widgets on each call, so
 * nothing is left of what the row showed before.
 */
#include "meta/quests/daily_quest_item.h"

#include "core/theme/theme.h"
#include "meta/quests/quest_rules.h"
#include "platform/format.h"

namespace Pawlind {

std::string CollectText(int gems) {
    return platform::Format("Collect\n    {0}", gems);
}

void DailyQuestItem::Show(const ProgressQuest& quest, int gems) const {
    const bool claimed = quest.IsFinished() && quest.HasReceived;
    // The count may pass the target: 7 of 5 is shown as "5/5" with a full bar.
    const int count = std::min(quest.Percent, quest.Total);
    _view.card->SetPicture(theme::Art("card", quest.IsClaimable() ? theme::Honey : theme::Cream));
    _view.IconQuest->SetPicture(quest.IconQuest);
    _view.Descriptio->SetText(quest.Description);
    _view.SlidePercent->SetValue(static_cast<float>(count) / static_cast<float>(quest.Total));
    _view.SlidePercent->SetLabel(platform::Format("{0}/{1}", count, quest.Total));
    _view.SlidePercent->SetTone(claimed ? theme::Leaf : theme::Sky);
    _view.BtnGet->SetLabel(CollectText(gems));
    _view.BtnGet->SetInteractable(quest.IsClaimable());
    // An unfinished quest keeps its button in sight, only without taps; the done mark replaces it
    // after the claim.
    _view.BtnGet->GetNode().SetActive(!claimed);
    _view.Done->SetActive(claimed);
}

}  // namespace Pawlind
