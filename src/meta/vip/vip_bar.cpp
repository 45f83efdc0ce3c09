/*
 * Shows the VIP progress from VipRules on a bar and two labels, and builds the node that holds
 * them.
 */
#include "meta/vip/vip_bar.h"

#include "core/theme/theme.h"
#include "meta/vip/vip_rules.h"

namespace Pawlind {

using namespace theme;

void VipBar::Refresh() const {
    const VipRules::Progress progress = VipRules::CurrentProgress();
    _view.bar->SetValue(progress.share);
    _view.bar->SetLabel(progress.text);
    _view.minText->SetText(progress.tier);
    _view.nextText->SetText(progress.nextTier);
}

VipBar& AddVipBar(Node& parent, Vec2 at, float width) {
    constexpr float kNameWidth = 136;
    // Puts the names flush with the two ends. At a width of 760 they sit at -312 and 312, and the
    // bar between them is 488 wide.
    const float nameX = (width - kNameWidth) / 2;
    Node& root = parent.AddChild("vip_bar", at);
    return root.Add<VipBar>(VipBar::View{
        AddProgressBar(root, "points", {}, {.size = {width - 2 * kNameWidth, 60}, .color = Honey}),
        AddLabel(root, "tier", {-nameX, 0}, "",
                 {.style = Number, .size = {kNameWidth - 12, 0}, .color = kHoney}),
        AddLabel(root, "next_tier", {nameX, 0}, "", {.style = Number, .size = {kNameWidth - 12, 0}})});
}

}  // namespace Pawlind
