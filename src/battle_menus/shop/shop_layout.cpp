/*
 * Builds the node trees of the shop page and of the fortune chest popup, and wires their buttons
 * to the panels that run them. Each builder collects the widgets in a View, adds the panel with
 * it, and connects the signals last, because the handlers need the panel. BuildShopPanel puts the
 * popup inside its own page, and both start hidden.
 */
#include "battle_menus/common/menu_art.h"
#include "battle_menus/shop/fortune_chest_panel.h"
#include "battle_menus/shop/shop_panel.h"
#include "battle_menus/shop/shop_rules.h"
#include "core/theme/theme.h"
#include "engine/figure/figure.h"
#include "engine/ui/scroll_view.h"

namespace battle {
namespace {

using namespace Pawlind::theme;
using Pawlind::UIButton;

// Where each beast of the day has its feet; the rarer it is, the larger it stands.
struct Stand {
    Vec2 feet;
    float scale;
    Rarity rarity;
};
// The index also picks the medal count in ChestDraws::kFortuneMedals and the slot in the view's
// animRects, so the order here must match both.
constexpr std::array<Stand, 4> kStands{{{{0, -330}, 1, Rarity::Common},
                                        {{-290, -280}, 1.5f, Rarity::Rare},
                                        {{290, -280}, 1.5f, Rarity::Rare},
                                        {{0, 90}, 2, Rarity::Epic}}};
constexpr float kPortraitSize = 176;
// How far a beast may reach out beyond its stand; the stands are far apart.
constexpr float kPortraitReach = 1.4f;

FortuneChestPanel::Portrait AddDayBeast(Node& stage, std::size_t index) {
    const Stand& stand = kStands.at(index);
    const float size = kPortraitSize * stand.scale;
    const Color color = RarityColor(stand.rarity);
    // The feet mark the bottom edge, so the node's middle lies half its size higher: the second
    // stand has size 176 * 1.5 = 264 and feet at -280, which puts the middle at -148. The name and
    // the medals are offset downwards from the same edge.
    Node& node = stage.AddChild(fmt::format("beast{}", index), stand.feet + Vec2{0, size / 2}, {size, size});
    AddGlow(node, "glow", {}, size * 1.3f, color);
    engine::Figure& figure = FitBeastByHeight(
        AddPortrait(node, "figure", {}, "", {.size = size}).SetMirrored(true), kPortraitReach);
    engine::Text& name =
        AddLabel(node, "name", {0, -28 - size / 2}, "",
                 {.style = Number, .size = {290, 0}, .fontSize = 34, .color = color, .outline = kNight});
    AddAmount(node, "medals", {0, -80 - size / 2}, kMedalIcon,
              fmt::format("x{}", ChestDraws::kFortuneMedals.at(index)), 36);
    node.Add<FortuneChestItemView>();
    // The whole portrait is the button; its label lies below the feet, outside the face.
    return {node.Add<UIButton>(UIButton::View{.label = name, .labelOnFace = false}), figure};
}

}  // namespace

FortuneChestPanel& BuildFortuneChestPanel(Node& parent, Node& shopCloseBtn, const ShopOverlays& overlays) {
    // Title, icon and price are taken from the table once, at build time. The offer's counts are
    // not filled in here.
    const ChestModel offer = ShopRules::FortuneOffer();
    const Popup popup =
        AddPopup(parent, "fortune", {.size = {1000, 1480}, .title = offer.name, .color = Plum});
    popup.root.SetActive(false);
    Node& stage = AddDarkWell(popup.panel, "stage", {0, 145}, {900, 950}).SetClipsChildren(true);
    // Centred close to the epic beast, whose middle is at 90 + 176 = 266.
    AddRays(stage, "rays", {0, 260}, 760, kPlum);
    FortuneChestPanel::View view{.shopCloseBtn = shopCloseBtn, .overlays = overlays};
    // The slots must be filled before the view is moved into the panel below.
    for (std::size_t i = 0; i < view.animRects.size(); ++i) view.animRects.at(i) = AddDayBeast(stage, i);

    AddGlow(popup.panel, "glow", {-290, -510}, 380);
    AddBob(AddIcon(popup.panel, "chest", {-290, -510}, offer.icon, 290).GetNode());
    AddLabel(popup.panel, "text", {160, -430},
             "Four lots of medals! Two or more are of today's monsters, the rest of others just as rare.",
             {.size = {570, 150}, .fontSize = 34});
    auto& panel = popup.root.Add<FortuneChestPanel>(std::move(view));
    AddButton(popup.panel, "buy", {160, -600},
              {.size = {440, 140},
               .label = std::to_string(offer.price),
               .color = Sky,
               .icon = CurrencyIcon(offer.currencyType)})
        .clicked.Connect(panel, &FortuneChestPanel::OnBuy);
    popup.close->clicked.Connect(panel, &FortuneChestPanel::OnClose);
    return panel;
}

ShopPanel& BuildShopPanel(Node& parent, const ShopOverlays& overlays) {
    const Page page = AddPage(parent, "beast_shop", {.title = "Shop"});
    page.root.SetActive(false);
    const ShopPanel::View view{
        .tabs = AddTabs(page.body, "tabs", {-165, 704}, 690, {{"chests", "Chests"}, {"items", "Items"}}),
        .list = AddScrollList(page.body, "offers", {0, -152}, {.size = {1060, 1590}, .well = false}),
        .curGemTxt =
            AddCounter(page.header, "gems", {370, 0}, {.icon = CurrencyIcon(CurrencyType::Gem)}).amount,
        .curCarrotTxt =
            AddCounter(page.body, "tickets", {370, 704}, {.icon = CurrencyIcon(CurrencyType::Tile)}).amount,
        .closeBtn = page.back,
        .fortuneChestPanel = BuildFortuneChestPanel(page.root, page.back->GetNode(), overlays),
        .overlays = overlays};
    // The view is copied into the panel, not moved, because its tabs are still needed for the next
    // connection.
    auto& shop = page.root.Add<ShopPanel>(view);
    // Tab 0 is the chests, the same numbering that ShopPanel::Refresh passes to Select.
    view.tabs->chosen.Connect(shop, [&shop](int tab) { shop.Refresh(tab == 0); });
    page.back->clicked.Connect(shop, &ShopPanel::Close);
    return shop;
}

}  // namespace battle
