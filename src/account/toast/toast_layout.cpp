/*
 * Builds the toast's nodes and hands the panel and its text to CommonTips.
 */
#include "account/toast/common_tips.h"
#include "core/theme/theme.h"

namespace account {
namespace {

// Over every dialog.
constexpr int kToastOrder = 1000;

}  // namespace

CommonTips& BuildCommonTips(engine::Node& parent) {
    using namespace Pawlind::theme;
    Node& root = parent.AddChild("tips", {0, 760}).SetSortingOrder(kToastOrder).SetIgnoresPointer(true);
    Node& panel = AddPicture(root, "panel", {}, "ui/toast", {1000, 130}).GetNode();
    auto& text = AddLabel(panel, "tip", {}, "", {.style = Number, .size = {920, 104}, .fontSize = 36});
    text.SetRichText(false);
    // The behaviour sits on the root, not on the panel: the panel is deactivated at zero opacity,
    // while OnFrame must go on watching browser openings.
    return root.Add<CommonTips>(CommonTips::View{panel, text});
}

}  // namespace account
