#include "core/theme/theme.h"
#include "engine/ui/pointer.h"
#include "merge/boosts/boost_manager.h"
#include "merge/boosts/boost_notify.h"
#include "merge/main_plan.h"

namespace Pawlind {
namespace {

using namespace theme;

constexpr Vec2 kIconSize{112, 104};

// Stacks its children in columns beside the enemy, smaller when there are many.
class Shelf : public engine::Behaviour {
public:
    void OnLateFrame() override {
        Node& shelf = GetNode();
        if (std::exchange(_version, shelf.LayoutVersion()) == shelf.LayoutVersion()) return;
        const bool crowded = shelf.ChildCount() > 2 * kRows;
        const int rows = crowded ? kRows + 2 : kRows;
        shelf.SetScale(static_cast<float>(kRows) / static_cast<float>(rows));
        for (int i = 0; i < shelf.ChildCount(); ++i) {
            const int column = i / rows;
            shelf.Child(i).SetAnchoredPosition(
                kIconSize * Vec2{static_cast<float>(column), -static_cast<float>(i % rows)});
        }
    }

private:
    static constexpr int kRows = 4;

    unsigned _version = 0;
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
