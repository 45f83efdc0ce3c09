/*
 * Shows one running boost: SetBoost fills in its picture and text, UpdateTime its countdown.
 */
#include "merge/boosts/boost_notify.h"

#include "engine/scene/node.h"
#include "merge/boosts/boost_rules.h"

namespace Pawlind {

void BoostNotify::SetBoost(const std::string& icon, const std::string& des) const {
    _view.icon->SetPicture(icon);
    _view.tooltip->SetText(des);
}

void BoostNotify::UpdateTime(double seconds) {
    const int whole = BoostRules::ShownSeconds(seconds);
    // The text is set once per shown second, not per frame. The initial -1 is never shown, so the
    // first call always writes.
    if (std::exchange(_shownSeconds, whole) != whole) _view.time->SetText(BoostRules::CountdownText(whole));
}

void BoostNotify::DestroyMe() const {
    GetNode().Destroy();
}

}  // namespace Pawlind
