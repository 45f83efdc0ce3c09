/*
 * Builds the monster list page: a scrolling grid of cards, a note for an empty list and a footer
 * with three ways onward. The page is switched off first, then the MonsterList is created from the
 * finished widgets, and the footer comes last because its buttons call that list.
 */
#include "battle_menus/beasts/monster_list.h"
#include "battle_menus/cards/drag_checker.h"
#include "battle_menus/shop/shop_panel.h"
#include "battle_menus/team/team_build_panel.h"
#include "core/theme/theme.h"
#include "engine/ui/scroll_view.h"

namespace battle {
namespace {

using namespace Pawlind::theme;

constexpr Vec2 kListSize{1044, 1510};

Node& AddEmptyNote(Node& body) {
    Node& note = body.AddChild("empty", {0, 60});
    AddRays(note, "rays", {0, 120}, 760);
    // Only the chest gets the bobbing motion; the rays and the text are separate children and stay
    // still.
    AddBob(AddIcon(note, "chest", {0, 120}, "icons/chest_gold", 360).GetNode());
    AddLabel(note, "text", {0, -220}, "Open a chest in the shop\nto meet your first monster!",
             {.style = Title, .fontSize = 52, .outline = OutlineOn(Leaf)});
    return note;
}

void AddFooter(Node& body, MonsterList& list) {
    Node& footer = AddPicture(body, "footer", {0, -850}, "ui/footer", {1080, 220}).GetNode();
    // Returns the button's click signal by reference, so that Connect acts on the real signal and
    // not on a copy. The button belongs to the scene, so the reference stays good after the lambda
    // returns.
    const auto add = [&](const char* name, float x, const char* label, Tone color,
                         const char* icon) -> auto& {
        return AddButton(footer, name, {x, -18},
                         {.size = {330, 136}, .label = label, .color = color, .icon = icon})
            .clicked;
    };
    // Buttons 330 wide at a step of 346 leave gaps of 16, and the outer edges reach 511 of the
    // footer's 540.
    add("to_team", -346, "Team", Sky, "icons/team").Connect(list, [&list] { list.ClickTeamBuild(); });
    add("to_map", 0, "Battle", Leaf, "icons/battle").Connect(list, [&list] { list.LoadBattle(); });
    add("to_shop", 346, "Shop", Honey, "icons/shop").Connect(list, [&list] { list.OnClickShop(); });
}

}  // namespace

MonsterList& BuildMonsterList(Node& parent, BeastInfoHomePanel& detail, ShopPanel& shop,
                              TeamBuildPanel& editor) {
    const Page page = AddPage(parent, "beast_list", {.title = "Monsters", .backdrop = "ui/page_leaf"});
    page.root.SetActive(false);
    engine::ScrollView& cards =
        AddScrollList(page.body, "cards", {0, 15}, {.size = kListSize, .columns = 3, .well = false});
    // The checker must sit on a parent of the cards, since each card searches upwards for it to
    // tell a drag from a press.
    cards.GetNode().Add<DragChecker>();
    auto& list =
        page.root.Add<MonsterList>(MonsterList::View{cards, AddEmptyNote(page.body), detail, shop, editor});
    AddFooter(page.body, list);
    // Going back only hides the page, so the same list is there for the next visit.
    page.back->clicked.Connect(list, [&list] { list.GetNode().SetActive(false); });
    return list;
}

}  // namespace battle
