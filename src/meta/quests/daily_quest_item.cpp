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
    const int count = std::min(quest.Percent, quest.Total);
    _view.card->SetPicture(theme::Art("card", quest.IsClaimable() ? theme::Honey : theme::Cream));
    _view.icon->SetPicture(quest.IconQuest);
    _view.description->SetText(quest.Description);
    _view.progress->SetValue(static_cast<float>(count) / static_cast<float>(quest.Total));
    _view.progress->SetLabel(platform::Format("{0}/{1}", count, quest.Total));
    _view.progress->SetTone(claimed ? theme::Leaf : theme::Sky);
    _view.get->SetLabel(CollectText(gems));
    _view.get->SetInteractable(quest.IsClaimable());
    _view.get->GetNode().SetActive(!claimed);
    _view.done->SetActive(claimed);
}

}  // namespace Pawlind
