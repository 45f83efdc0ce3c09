/*
 * Builds the main screen's HUD in code and collects its widgets in one HudView. BuildHud runs the
 * Add functions in turn, each of which creates nodes under the layer it is given and stores
 * references to them in the view. The finished view then goes to UIManager, which drives the
 * widgets from there on. AddHudOpener also serves callers outside the build, but it needs the side
 * columns and the drawer's entries to be in the view already.
 */
#include "core/theme/theme.h"
#include "engine/figure/figure.h"
#include "merge/egg/button_spawn_beast.h"
#include "merge/hud/notice_upgrade.h"
#include "merge/hud/ui_manager.h"
#include "merge/main_plan.h"

namespace Pawlind {
namespace {

using namespace theme;
using engine::Clip;
using engine::Ease;
using MainPlan::FromTop;

// Profile button, counters and menu button share this height, so moving it shifts the whole row
// together.
constexpr float kCounterRow = FromTop(72);
constexpr float kSideColumn = 466;
// Serves as both the width of a side column and the size of the buttons in it.
constexpr float kOpenerSize = 116;
constexpr Vec2 kActionSize{204, 150};
// Used with both signs, which sets auto merge and quick buy at equal distances left and right of
// the centre.
constexpr float kActionColumn = 420;

void AddProfile(Node& bar, HudView& view) {
    view.profile =
        AddIconButton(bar, "profile", {-464, kCounterRow - 4}, {.icon = "icons/cat", .color = Sky});
    view.profile->Icon().GetNode().SetScale(1.2F);
    Node& plate = AddPicture(bar, "player", {-414, FromTop(164)}, "ui/pill_dark", {240, 50}).GetNode();
    view.playerName = AddLabel(plate, "name", {}, "", {.style = Tag, .size = {224, 0}, .fontSize = 28});
    // With rich text off, any tags in a player's name show as plain characters instead of
    // restyling the label.
    view.playerName->SetRichText(false);
}

void AddTopBar(Node& hud, HudView& view) {
    Node& bar = AddLayer(hud, "top");
    AddProfile(bar, view);
    // The row is tightly packed. Taking half the width to either side, the counters span -398 to
    // -88, -86 to 206 and 207 to 415, and the menu button begins at 472 - 54 = 418. Widening one
    // means moving its neighbours.
    const Counter soul = AddCounter(bar, "soul", {-243, kCounterRow},
                                    {.icon = "icons/soul", .width = 310, .plusButton = true});
    const Counter gems =
        AddCounter(bar, "gems", {60, kCounterRow}, {.icon = "icons/gem", .width = 292, .plusButton = true});
    const Counter stars = AddCounter(bar, "stars", {311, kCounterRow}, {.icon = "icons/star", .width = 208});
    for (const Counter* counter : {&soul, &gems, &stars}) counter->amount.SetFontSize(35);
    view.soul = soul.amount;
    view.soulIcon = soul.icon.GetNode();
    view.addSoul = soul.plus;
    view.gems = gems.amount;
    view.gemIcon = gems.icon.GetNode();
    view.addGem = gems.plus;
    view.stars = stars.amount;
    view.menu = AddIconButton(bar, "menu", {472, kCounterRow}, {.icon = "icons/menu", .size = 108});
    view.menu->GetNode().SetSortingOrder(MainPlan::kMenuOrder);
    view.menuNotice = AddNoticeDot(view.menu->GetNode());
}

Node& AddSideColumn(Node& hud, std::string name, Vec2 top) {
    // The pivot is on the top edge and the height follows the contents, so a column keeps its top
    // in place and grows downwards as openers are added.
    Node& column = hud.AddChild(std::move(name), top, {kOpenerSize, 0}).SetPivot({0.5F, 1});
    column.Add<engine::LayoutGroup>(engine::Layout{.spacing = {0, 26}, .fitHeight = true});
    return column;
}

void AddSides(Node& hud, HudView& view) {
    view.leftColumn = AddSideColumn(hud, "left", {-kSideColumn, FromTop(270)});
    view.rightColumn = AddSideColumn(hud, "right", {kSideColumn, FromTop(270)});
    // The right column starts at 270 from the top. Two openers of 116 with a gap of 26 end at 528,
    // clear of this button, while a third would reach 670 and run into it.
    view.battle = AddIconButton(hud, "battle", {kSideColumn, FromTop(618)},
                                {.icon = "icons/battle", .caption = "Battle", .color = Berry, .size = 128});
    view.battleNotice = AddNoticeDot(view.battle->GetNode());
    view.battle->GetNode().SetActive(false);
}

void AddDrawer(Node& hud, HudView& view) {
    constexpr Vec2 kOpen{304, FromTop(140)};
    // Same height as the open position, so the drawer slides purely sideways.
    constexpr Vec2 kShut{800, kOpen.y};
    Node& drawer = AddLayer(hud, "drawer").SetSortingOrder(MainPlan::kMenuOrder);
    view.drawerOverlay = AddDimmer(drawer, "overlay").SetAlpha(0.55F).Add<engine::Button>();
    view.drawerOverlay->GetNode().SetActive(false);

    // Starts shut and fully transparent. It is hidden by position and alpha, not by deactivating
    // it.
    Node& panel = AddPanel(drawer, "entries", kShut, {450, 300}).SetPivot({0.5F, 1}).SetAlpha(0);
    panel.Add<engine::LayoutGroup>(
        engine::Layout{.columns = 2, .spacing = {56, 36}, .padding = {50, 64}, .fitHeight = true});
    view.drawerEntries = panel;
    view.drawer =
        drawer.Add<engine::Animator>(engine::TimeBase::Real)
            .AddState(
                "open",
                Clip(0.25F).Move(panel, {{0, kShut}, {0.25F, kOpen, Ease::OutBack}}).Alpha(panel, {{0, 1}}))
            .AddState("shut", Clip(0.18F)
                                  .Move(panel, {{0, kOpen}, {0.18F, kShut, Ease::InQuad}})
                                  .Alpha(panel, {{0.14F, 1}, {0.18F, 0}}))
            .AddBool("show", "open", "shut");

    // Has to come after drawerEntries is set, because AddHudOpener dereferences it to find the
    // parent.
    view.ascend = AddHudOpener(view, HudPlace::Drawer, "ascend", "icons/ascend", "Ascend");
    view.ascendNotice = AddNoticeDot(view.ascend->GetNode());
    view.settings = AddHudOpener(view, HudPlace::Drawer, "settings", "icons/settings", "Settings");
}

// A slab with a large icon that stands out over its top, and a caption under it.
UIButton& AddSlab(Node& parent, std::string name, Vec2 at, Vec2 size, Tone tone, const std::string& icon,
                  const std::string& caption) {
    // Cream slabs count their caption as off the face and letter it in the Body style; the other
    // tones use Tag. The UIButton is added to the face's own node, so button.GetNode() is the slab
    // itself, and the callers hang their extra icons and labels on it.
    UIButton::View view{.faceKind = "button", .tone = tone, .labelOnFace = tone != Cream};
    view.face = AddPicture(parent, std::move(name), at, Art("button", tone), size);
    Node& node = view.face->GetNode();
    view.icon = AddIcon(node, "icon", {0, 32}, icon, 104);
    const LabelOptions lettering{
        .style = view.labelOnFace ? Tag : Body, .size = {size.x - 12, 0}, .fontSize = 30};
    view.label = AddLabel(node, "label", {0, -34}, caption, lettering);
    return node.Add<UIButton>(std::move(view));
}

void AddAutoMerge(Node& hud, HudView& view) {
    view.autoMerge = AddSlab(hud, "auto_merge", {-kActionColumn, MainPlan::kUpperButtons}, kActionSize, Sky,
                             "icons/merge_medal", "Merge all");
    Node& node = view.autoMerge->GetNode();
    // The icon moves left and shrinks a little to leave the right half of the slab to the medal
    // count.
    view.autoMerge->Icon().GetNode().SetAnchoredPosition({-44, 28}).SetScale(0.86F);
    view.medals = AddLabel(node, "count", {44, 26}, "0",
                           {.style = Number, .size = {104, 0}, .outline = OutlineOn(Sky)});
    view.autoMergeVideo = AddIcon(node, "video", {80, 62}, "icons/video", 64).GetNode().SetActive(false);
}

void AddQuickBuy(Node& hud, HudView& view) {
    view.quickBuy = AddSlab(hud, "quick_buy", {kActionColumn, MainPlan::kUpperButtons}, kActionSize, Plum,
                            "icons/quick_buy", "Quick buy");
    Node& node = view.quickBuy->GetNode();
    view.quickBuyOpen = view.quickBuy->Icon().GetNode();
    // The locked group sits exactly where the open icon is, as an alternative to it. Neither is
    // hidden here: UIManager::ShowQuickBuy turns on one and turns off the other.
    view.quickBuyLocked = node.AddChild("locked", view.quickBuyOpen->AnchoredPosition());
    AddIcon(*view.quickBuyLocked, "lock", {-36, -4}, "icons/lock", 80);
    AddIcon(*view.quickBuyLocked, "vip", {38, -2}, "icons/vip", 84);
}

void AddActions(Node& hud, HudView& view) {
    AddAutoMerge(hud, view);
    AddQuickBuy(hud, view);
    const BuyButton buy = BuildBuyButton(hud);
    view.buy = buy.button;
    view.buyAnimation = buy.animation;
    view.buyCat = buy.cat;
    view.buyPrice = buy.price;
    view.buyLevel = buy.level;
}

// The star shop opens only after the first good cats, and a padlock says so until it does.
void AddStarShopLock(UIButton& button) {
    Node& lock = AddIcon(button.GetNode(), "lock", {64, 44}, "icons/lock", 64).GetNode().SetActive(false);
    // The lock follows the button's interactable state, so code that enables or disables the shop
    // needn't know about it. The captured reference is to a child of the same button that is named
    // as the receiver.
    button.interactableChanged.Connect(button, [&lock](bool interactable) { lock.SetActive(!interactable); });
}

void AddBottomBar(Node& hud, HudView& view) {
    AddPicture(hud, "footer", {0, FromTop(1855)}, "ui/footer", {engine::kCanvasSize.x, 170});
    // The row places its children itself, which is why the slabs are given no position. Five slabs
    // of 196 with four gaps of 14 take 1036 units, so another entry would call for narrower ones.
    Node& row = AddRow(hud, "bottom", {0, MainPlan::kLowerButtons - 8}, 14);
    const auto add = [&](std::string name, const std::string& icon, const std::string& caption) -> UIButton& {
        UIButton& button = AddSlab(row, std::move(name), {}, {196, 136}, Cream, icon, caption);
        button.Icon().GetNode().SetAnchoredPosition({0, 38});
        button.Label().GetNode().SetAnchoredPosition({0, -29});
        return button;
    };
    view.upgrade = add("upgrade", "icons/upgrade", "Upgrade");
    view.boost = add("boost", "icons/boost", "Boost");
    view.book = add("book", "icons/book", "Book");
    view.starShop = add("star_shop", "icons/star_shop", "Star shop");
    AddStarShopLock(*view.starShop);
    view.shop = add("shop", "icons/shop", "Shop");
    view.upgradeNotice = AddNoticeDot(view.upgrade->GetNode());
    view.boostNotice = AddNoticeDot(view.boost->GetNode());
    view.bookNotice = AddNoticeDot(view.book->GetNode());
}

void AddOverlays(Node& overlay, HudView& view) {
    // Built at no particular place, since each tip is moved to its cell whenever it is shown.
    const Tooltip damage = AddTooltip(overlay, "damage_tip", {}, {320, 100});
    const Tooltip unlock = AddTooltip(overlay, "unlock_tip", {}, {380, 136});
    view.damageTip = {damage.root, damage.text};
    view.unlockTip = {unlock.root, unlock.text};

    view.loading = AddDimmer(overlay, "loading").SetActive(false);
    AddSpinner(*view.loading, "spinner", {});

    const Toast toast = AddToast(overlay, "notify", {0, MainPlan::kToast});
    view.toastText = toast.text;
    view.toast = toast.animator;
}

}  // namespace

UIButton& AddHudOpener(const HudView& hud, HudPlace place, std::string name, const std::string& icon,
                       const std::string& caption) {
    // Openers get an empty position because the layout group of their parent arranges them. Those
    // in the drawer are larger and coloured Honey.
    if (place == HudPlace::Drawer) {
        return AddIconButton(*hud.drawerEntries, std::move(name), {},
                             {.icon = icon, .caption = caption, .color = Honey, .size = 132});
    }
    Node& column = place == HudPlace::Left ? *hud.leftColumn : *hud.rightColumn;
    return AddIconButton(column, std::move(name), {},
                         {.icon = icon, .caption = caption, .size = kOpenerSize});
}

UIManager& BuildHud(Node& layer, Node& overlay) {
    HudView view;
    AddTopBar(layer, view);
    AddSides(layer, view);
    AddBottomBar(layer, view);
    AddActions(layer, view);
    // Ignoring the pointer lets taps pass through the effects to the board beneath.
    view.effects = AddLayer(layer, "effects").SetSortingOrder(kBoardEffectOrder).SetIgnoresPointer(true);
    AddDrawer(layer, view);
    AddOverlays(overlay, view);

    // The view must be complete by this point, as later changes to this local one aren't meant to
    // reach the manager. NoticeUpgrade, added next, reads the wallet through
    // UIManager::Instance().
    auto& hud = layer.Add<UIManager>(view);
    layer.Add<NoticeUpgrade>(NoticeUpgrade::View{view.upgradeNotice, view.upgrade});
    return hud;
}

}  // namespace Pawlind
