/*
 * Builds the small goal widgets and fills them from a list of goals. The same widgets are reused
 * for different goals, so each fill sets the visibility, the face and the tick again.
 */
#include "tile/loot/loot_item.h"

#include "core/theme/basics.h"
#include "tile/tile_config.h"

namespace Mosaro {

using namespace Pawlind::theme;

void LootItem::UpdateIcon(int type) const {
    icon->SetPicture(GetSpriteBeast(type));
}

LootItem AddLootIcon(Node& parent, std::string name, Vec2 at, float size) {
    engine::Image& icon = AddIcon(parent, std::move(name), at, "", size);
    // The tick scales with the icon: at size 76 it is about 47 wide and sits 23 right of the
    // centre and 21 below it.
    Node& tick =
        AddIcon(icon.GetNode(), "tick", Vec2{0.3f, -0.28f} * size, "ui/tick", size * 0.62f).GetNode();
    // txtCount stays unset here, so UpdateText may be called only on a widget from AddLootPill.
    return {.root = icon.GetNode(), .icon = icon, .tick = tick.SetActive(false)};
}

LootItem AddLootPill(Node& parent, std::string name) {
    Node& pill = AddPicture(parent, std::move(name), {}, "ui/pill", {240, 76}).GetNode();
    LootItem item = AddLootIcon(pill, "icon", {-80, 2}, 92);
    // The root becomes the pill, so that hiding the widget hides its background and text along
    // with the icon.
    item.root = pill;
    item.txtCount =
        AddLabel(pill, "count", {42, 0}, "", {.style = Heading, .size = {132, 0}, .fontSize = 38});
    return item;
}

void LoadLootImage(const std::vector<LootItem>& widgets, const std::vector<Goal>& goals) {
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        widgets[i].root->SetActive(i < goals.size());
        if (i >= goals.size()) continue;
        widgets[i].UpdateIcon(goals[i].type);
        widgets[i].SetDone(goals[i].isDone);
    }
}

}  // namespace Mosaro
