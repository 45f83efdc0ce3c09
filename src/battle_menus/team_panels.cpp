/*
 * Builds one set of team panels for either scene. Build makes the dialogs first, then the shop and
 * the editor that use them, and last the list that uses both. The two public functions differ in
 * the editor's parent and in how the layers are ordered.
 */
#include "battle_menus/team_panels.h"

#include "battle_menus/beasts/monster_list.h"
#include "battle_menus/dialogs/dialogs.h"
#include "battle_menus/reveal/panel_receive.h"
#include "battle_menus/shop/shop_panel.h"
#include "battle_menus/team/team_build_panel.h"
#include "core/screens/sorting_orders.h"
#include "core/theme/basics.h"
#include "engine/scene/node.h"

namespace battle {
namespace {

using engine::Node;
using Pawlind::theme::AddLayer;

TeamPanels Build(Node& pages, Node& editorParent, Node& overlays) {
    const ShopOverlays over{BuildBeastInfoHomePanel(overlays), BuildBuyDialog(overlays),
                            BuildConfirmDialog(overlays), BuildPanelReceive2(overlays)};
    BeastInfoHomePanel& detail = *over.beastInfoHomePanel;
    ShopPanel& shop = BuildShopPanel(pages, over);
    TeamBuildPanel& editor = BuildTeamBuildPanel(editorParent, detail, *over.buyDialog, *over.confirmDialog);
    MonsterList& list = BuildMonsterList(pages, detail, shop, editor);
    // The list can only be built last, yet it belongs behind its siblings, so it is moved to the
    // front of their order.
    list.GetNode().SetSiblingIndex(0);
    return {list, editor, shop, detail, *over.panelReceive2};
}

}  // namespace

TeamPanels BuildTeamPanels(Node& layer) {
    Node& pages = AddLayer(layer, "pages");
    return Build(pages, pages, AddLayer(layer, "overlays"));
}

// The screen manager brings its screens to the front of their siblings, so these need orders of their own.
TeamPanels BuildHomeTeamPanels(Node& screens) {
    using Pawlind::kScreenOrder;
    Node& pages = AddLayer(screens, "beast_pages").SetSortingOrder(kScreenOrder + 1);
    Node& overlays = AddLayer(screens, "beast_overlays").SetSortingOrder(kScreenOrder + 3);
    const TeamPanels panels = Build(pages, screens, overlays);
    // The editor hangs on the screens' node, not on the pages, so it needs its own order: above
    // the pages at +1 and below the dialogs at +3.
    panels.editor.GetNode().SetSortingOrder(kScreenOrder + 2);
    return panels;
}

}  // namespace battle
