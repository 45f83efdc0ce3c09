/*
 * Builds the strip of running boosts as a single node that carries both the Shelf and the
 * BoostManager. The manager gets BuildIcon as its template and the same node as parent for the
 * copies, so it adds and removes the children while the shelf places whatever children it finds in
 * each late frame. Neither calls the other; the child list is all they share.
 */
#include "core/theme/theme.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer.h"
#include "merge/boosts/boost_manager.h"
#include "merge/boosts/boost_notify.h"
#include "merge/main_plan.h"

namespace Pawlind {
namespace {

using namespace theme;

constexpr Vec2 kIconSize{142, 104};

// Stacks its children in two columns beside the enemy. More than fit there take turns, a page at a time.
class Shelf : public engine::Behaviour {
public:
    void OnLateFrame() override {
        // The page stays while a finger may be on one of its icons.
        if (!engine::PerGame<engine::Input>().IsHeld()) _pageTime += engine::DeltaTime();
        if (_pageTime >= kPageSeconds) {
            _pageTime = 0;
            ++_page;
        }
        const Node& shelf = GetNode();
        // With 9 icons the pages are 0 and 1; page 2 would start at 16, so it wraps to 0. This
        // also leaves a page that emptied because boosts ended, and copes with no icons at all.
        if (_page * kPageSize >= shelf.ChildCount()) _page = 0;
        for (int i = 0; i < shelf.ChildCount(); ++i) {
            // Icon 13 is place 5 of page 1, which is column 1, row 1.
            const int column = i % kPageSize / kRows;
            const Vec2 place = kIconSize * Vec2{static_cast<float>(column), -static_cast<float>(i % kRows)};
            // An icon off the page is merely inactive: the manager goes on updating its countdown.
            Node& icon = shelf.Child(i).SetActive(i / kPageSize == _page);
            if (icon.AnchoredPosition() != place) icon.SetAnchoredPosition(place);
        }
    }

private:
    static constexpr int kRows = 4;
    static constexpr int kPageSize = 2 * kRows;
    static constexpr float kPageSeconds = 4;

    int _page = 0;
    float _pageTime = 0;
};

void BuildIcon(Node& node) {
    node.SetSize(kIconSize);
    Node& badge = node.AddChild("badge");
    AddPopIn(badge);
    AddPicture(badge, "disc", {0, 8}, Art("round", Plum), {88, 88});
    BoostNotify::View view{.icon = AddIcon(badge, "icon", {0, 13}, "", 66)};
    view.time = AddLabel(badge, "time", {0, -32}, "", {.style = Tag, .fontSize = 28});

    const Tooltip tip = AddTooltip(node, "tip", {0, 44}, {380, 124});
    tip.root.SetSortingOrder(kPopupOrder);
    view.tooltip = tip.text;
    auto& press = node.Add<engine::PressArea>();
    press.pressed.Connect(tip.root, [&root = tip.root] { root.SetActive(true); });
    press.released.Connect(tip.root, [&root = tip.root] { root.SetActive(false); });
    node.Add<BoostNotify>(std::move(view));
}

}  // namespace

BoostManager& BuildBoostManager(Node& hud) {
    Node& shelf = hud.AddChild("running_boosts", {-326, MainPlan::FromTop(366)});
    shelf.Add<Shelf>();
    return shelf.Add<BoostManager>(BoostManager::View{{"running_boost", BuildIcon}, shelf});
}

}  // namespace Pawlind
