/*
 * Lays out the soul shop's popup from the catalog: two balances at the top, a row with a tile for
 * each offer, and below it the free one for a video. Each tile hands back its amount label and buy
 * button, which BuildSoulShop collects in table order for ShopSoulSrc. The amounts stay empty
 * here, since they depend on the board's damage and are written when the shop opens.
 */
#include "core/theme/theme.h"
#include "meta/common/showcase.h"
#include "meta/shop_kit/shop_catalog.h"
#include "meta/shop_kit/shop_widgets.h"
#include "meta/shop_kit/shopping.h"
#include "meta/soul_shop/shop_soul_src.h"
#include "platform/format.h"

namespace Pawlind {

using namespace theme;

namespace {

constexpr float kContentWidth = 900;

ShopSoulSrc::Offer AddOffer(Node& row, const SoulOffer& offer) {
    // Tiles are 290 wide in a row with gaps of 15, so three of them take 3 * 290 + 2 * 15 = 900,
    // the same as kContentWidth.
    Node& tile = AddCard(row, platform::ToLower(offer.name), {}, {290, 560});
    AddLabel(tile, "name", {0, 230}, offer.name, {.style = Heading});
    AddIcon(AddShowcase(tile, "showcase", {0, 68}, {260, 250}, Plum), "icon", {0, 6}, offer.icon, 200);
    AddLabel(tile, "worth", {0, -130}, Shopping::DurationText(offer.seconds), {.style = Caption});
    return {
        AddLabel(tile, "amount", {0, -86}, "", {.size = {260, 0}, .color = kHoneyInk}),
        AddButton(
            tile, "buy", {0, -206},
            {.size = {240, 104}, .label = std::to_string(offer.price), .color = Sky, .icon = "icons/gem"})};
}

UIButton& AddFreeOffer(Node& panel, Vec2 at, const SoulOffer& offer) {
    Node& card = AddShowcase(panel, "free", at, {kContentWidth, 290}, Honey);
    AddMascot(card, "cat", {-310, -112}, 3, "Sit_Knead");
    AddIcon(card, "icon", {-150, -46}, offer.icon, 150);
    AddLabel(card, "caption", {170, 76}, "A free " + platform::ToLower(offer.name) + "!",
             {.style = Title, .fontSize = 54});
    return AddButton(
        card, "video", {170, -40},
        {.size = {420, 124}, .label = "Watch Video", .color = Plum, .icon = "icons/video", .fontSize = 40});
}

}  // namespace

ShopSoulSrc& BuildSoulShop(Node& screens) {
    const auto& offers = ShopCatalog::Instance().soulOffers;
    const Popup popup =
        AddPopup(screens, "soul_shop", {.size = {1000, 1170}, .title = "Soul Shop", .color = Honey});
    // Built hidden; the screen manager opens it later.
    popup.root.SetActive(false);
    AddBalance(popup.panel, {-180, 424}, Currency::Soul, 320);
    AddBalance(popup.panel, {180, 424}, Currency::Gems, 320);
    ShopSoulSrc::View view{.close = popup.close,
                           .watchAds = AddFreeOffer(popup.panel, {0, -380}, offers.front())};
    Node& row = AddRow(popup.panel, "offers", {0, 70}, 15);
    // ShopSoulSrc looks offers up by position, so none may be skipped or moved here.
    for (const SoulOffer& offer : offers) view.offers.push_back(AddOffer(row, offer));
    ShopSoulSrc& screen = popup.root.Add<ShopSoulSrc>(view);
    screen.SetToastHeight(ToastHeightUnder(popup));
    return screen;
}

}  // namespace Pawlind
