/*
 * Builds, fills and places the two bubbles that explain a trait or a skill. The build functions
 * create an inactive bubble and put the behaviour on the bubble's own node, so Show and Hide
 * switch the whole bubble. Show writes the contents first and then has Place set the pivot and
 * position and switch the node on.
 */
#include "battle_menus/beasts/beast_tooltips.h"

#include "battle_menus/common/menu_art.h"
#include "core/theme/theme.h"

namespace battle {
namespace {

using namespace Pawlind::theme;

constexpr float kAboveFinger = 50;

// Callers pass canvas units while the node's position is in world units, hence the division.
void Place(Node& bubble, Vec2 position, Vec2 pivot) {
    bubble.SetPivot(pivot).SetPosition(position / engine::kCanvasUnitsPerWorldUnit).SetActive(true);
}

// The bubble ignores the pointer so that it does not take presses from what lies beneath it.
Node& AddBubble(Node& parent, std::string name, Vec2 size) {
    return AddPicture(parent, std::move(name), {}, "ui/tooltip", size)
        .GetNode()
        .SetIgnoresPointer(true)
        .SetActive(false);
}

SkillToolTipView::Heading AddHeading(Node& bubble, std::string name, float left, Color color) {
    Node& root = AddLayer(bubble, std::move(name));
    // The heading runs from `left` to a fixed right edge at 236, and x is its middle. For -122 the
    // width is 358 and x is 57; for -238 they are 474 and -1.
    const Vec2 size{236 - left, 0};
    const float x = left + size.x / 2;
    return {root,
            AddLabel(root, "title", {x, 152}, "",
                     {.style = Heading, .size = size, .align = Left, .fontSize = 40}),
            AddLabel(root, "status", {x, 106}, "",
                     {.style = Caption, .size = size, .align = Left, .color = color})};
}

}  // namespace

void InfoBubble::Show(Vec2 position, Vec2 pivot, const std::string& title, const std::string& des) const {
    _view.titleTxt->SetText(title);
    _view.desTxt->SetText(des);
    Place(GetNode(), position, pivot);
}

void InfoBubble::Hide() const {
    GetNode().SetActive(false);
}

void SkillToolTipView::Show(Vec2 finger, const SkillTip& tip) const {
    _view.active.root->SetActive(!tip.isPassive);
    _view.passive.root->SetActive(tip.isPassive);
    const Heading& heading = tip.isPassive ? _view.passive : _view.active;
    heading.titleTxt->SetText(tip.title);
    heading.statusTxt->SetText(MenuText(tip.isPassive ? "Passive" : "Active"));
    // A passive tip carries no sprite. The old picture may stay, since it lies under the active
    // heading, which is hidden then.
    if (!tip.sprite.empty()) _view.skillImg->SetPicture(tip.sprite);
    _view.desTxt->SetText(tip.des);
    // Both notes stand on the same spot, so an empty one is switched off.
    _view.noteUnLockTxt->SetText(tip.noteUnLock).GetNode().SetActive(!tip.noteUnLock.empty());
    _view.noteLockTxt->SetText(tip.noteLock).GetNode().SetActive(!tip.noteLock.empty());
    // The bubble opens towards the middle. A finger at x -200 gets pivot 0, so a width of 536
    // spans -200 to 336; at x 0 the pivot is 1 and it spans -536 to 0. The zero pivot in y rests
    // its bottom edge 50 units above the finger.
    Place(GetNode(), finger + Vec2{0, kAboveFinger}, {finger.x < 0 ? 0.f : 1.f, 0});
}

void SkillToolTipView::Hide() const {
    GetNode().SetActive(false);
}

InfoBubble& BuildInfoBubble(Node& parent, std::string name) {
    Node& bubble = AddBubble(parent, std::move(name), {486, 240});
    return bubble.Add<InfoBubble>(InfoBubble::View{
        AddLabel(bubble, "title", {0, 70}, "", {.style = Heading, .size = {440, 0}, .fontSize = 38}),
        AddLabel(bubble, "text", {0, -28}, "", {.style = Caption, .size = {440, 130}, .fontSize = 32})});
}

SkillToolTipView& BuildSkillToolTip(Node& parent) {
    Node& bubble = AddBubble(parent, "skill_tip", {536, 420});
    const auto addNote = [&](const char* name, Color color) -> engine::Text& {
        return AddLabel(bubble, name, {0, -142}, "",
                        {.style = Caption, .size = {476, 80}, .align = Left, .color = color});
    };
    SkillToolTipView::View view{
        .active = AddHeading(bubble, "active", -122, kBerryInk),
        .passive = AddHeading(bubble, "passive", -238, kSkyInk),
        .desTxt = AddLabel(bubble, "text", {0, -12}, "", {.size = {476, 160}, .align = Left, .fontSize = 32}),
        .noteUnLockTxt = addNote("next_star", kLeafInk),
        .noteLockTxt = addNote("locked", kBerryInk)};
    // Added after the view is built because it hangs from the active heading's root. The icon ends
    // at -136, clear of the title, which starts at -122.
    view.skillImg = AddIcon(*view.active.root, "icon", {-188, 130}, "", 104);
    return bubble.Add<SkillToolTipView>(std::move(view));
}

}  // namespace battle
