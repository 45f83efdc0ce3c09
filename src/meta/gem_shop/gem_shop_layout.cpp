/*
 * Builds the gem shop: a header with balances, a VIP status card, and a scrolling list of daily
 * cards followed by shelves of gem packs. The list sits in the props page that BuildWebShop
 * returns. Each card tile gets its own ShopPack behaviour, while the pack tiles only return their
 * buttons and bonus tags, which IAPScr drives by index.
 */
#include <array>

#include "account/web_shop/web_shop_layout.h"
#include "core/tables/game_assets.h"
#include "core/theme/theme.h"
#include "meta/common/showcase.h"
#include "meta/gem_shop/gem_shop_rules.h"
#include "meta/gem_shop/iap_scr.h"
#include "meta/shop_kit/shop_catalog.h"
#include "meta/shop_kit/shop_widgets.h"
#include "meta/shop_kit/shopping.h"
#include "meta/vip/vip_bar.h"
#include "platform/format.h"

namespace Pawlind {

using namespace theme;
using platform::Format;

namespace {

constexpr int kPacksPerLine = 3;
constexpr float kPackHeight = 450;
// Nothing is charged, and every pack shows the same figure.
constexpr char kPackPrice[] = "10";

// Lists only what the card pays. Medals join the gems' line, and each boost takes a line of its
// own: a card with 50 gems, 5 medals and a damage boost gives two lines, and a first-time boost
// adds a third.
std::string RewardLines(const GemCard& card) {
    using Shopping::DurationText;
    std::vector<std::string> lines{Format("<icon=icons/gem> {0} gems", card.gems)};
    if (card.medals > 0) lines.back() += Format("  <icon=icons/merge_medal> {0} medals", card.medals);
    if (card.autoMergeSeconds > 0)
        lines.push_back("<icon=icons/boost_auto_merge> Auto merge, " + DurationText(card.autoMergeSeconds));
    if (card.damageSeconds > 0)
        lines.push_back("<icon=icons/boost_damage> x2 damage, " + DurationText(card.damageSeconds));
    if (card.firstDamageSeconds > 0)
        lines.push_back("<icon=icons/boost_damage> Once: x2 damage, " +
                        DurationText(card.firstDamageSeconds));
    return platform::Join(lines, "\n");
}

void AddCardTile(Node& list, EnumDefine::ShopPack pack, const GemCard& card) {
    // The pack's enum value picks the tone, and at() throws for a value past the third, so a new
    // card needs a tone here.
    const Tone tone = std::array{Honey, Sky, Berry}.at(static_cast<std::size_t>(pack));
    Node& tile = AddListRow(list, GemCards::ProductOf(pack), {}, {kShopItemWidth, 230});
    Node& showcase = AddShowcase(tile, "showcase", {-376, 0}, {216, 198}, tone);
    AddIcon(showcase, "icon", {0, 6}, card.icon, 170);
    AddLabel(tile, "name", {-250, 74}, card.name, {.style = Heading, .align = Left});
    AddLabel(tile, "rewards", {-20, -28}, RewardLines(card),
             {.size = {460, 140}, .align = Left, .fontSize = 30});
    AddAmount(tile, "vip", {352, 80}, "icons/vip", Format("+{0}", card.vipPoints), 32);
    // The button sits in a holder, so that the pulse moves it without touching the rest of the
    // tile.
    Node& holder = tile.AddChild("pulse", {352, -2});
    tile.Add<ShopPack>(
        ShopPack::View{AddButton(holder, "buy", {}, {.size = {264, 104}, .fontSize = 36}),
                       AddPulseSwitch(holder),
                       AddLabel(tile, "days", {352, -78}, "", {.style = Caption, .size = {264, 0}})},
        pack);
}

// Returns just the two parts that IAPScr handles later: the button and the bonus tag, which goes
// once the pack has been bought.
IAPScr::IAPItem AddPackTile(Node& shelf, const IAPPack& pack) {
    const float width = ShelfTileWidth(kPacksPerLine);
    Node& tile = AddCard(shelf, pack.PurchaseID, {}, {width, kPackHeight}, Sky);
    AddGlow(tile, "glow", {0, 62}, 320, kWhite);
    AddLabel(tile, "name", {0, 184}, pack.Name, {.style = Tag, .size = {width - 36, 0}, .fontSize = 32});
    AddIcon(tile, "icon", {0, 72}, pack.Icon, 180);
    AddAmount(tile, "gems", {-76, -82}, "icons/gem", platform::ToText(pack.GemReceived), 32);
    AddAmount(tile, "vip", {74, -82}, "icons/vip", Format("+{0}", pack.vipPoint), 28);
    Node& bonus = AddPicture(tile, "first_bonus", {0, -26}, "ui/pill_dark", {width - 24, 50}).GetNode();
    // The bonus equals the pack's own gems, as the first purchase pays double: a pack of 500 shows
    // +500 and pays 1000.
    AddLabel(bonus, "label", {}, Format("First bonus <color=#27E351>+{0}</color>", pack.GemReceived),
             {.style = Tag, .size = {width - 36, 0}, .fontSize = 28});
    return {AddButton(tile, "buy", {0, -158}, {.size = {250, 96}, .label = kPackPrice, .icon = "icons/shop"}),
            bonus};
}

}  // namespace

IAPScr& BuildGemShop(Node& screens) {
    const Page page = AddPage(screens, "gem_shop", {.title = "Shop", .backdrop = "ui/page_sky"});
    page.root.SetActive(false);
    page.title.GetNode().SetAnchoredPosition({-250, 6});
    AddBalance(page.header, {65, 4}, Currency::Soul);
    AddBalance(page.header, {370, 4}, Currency::Gems);

    Node& status = AddCard(page.body, "status", {0, 698}, {kShopListWidth, 130}, Plum);
    AddIcon(status, "badge", {-440, 6}, "icons/vip", 104);
    IAPScr::View view{.close = page.back, .vipBar = AddVipBar(status, {56, 4}, 860)};

    Node& offers =
        account::BuildWebShop(page.body, page.root, {.at = {0, -162}, .size = {kShopListWidth, 1560}})
            .propsPage;
    Node& list = AddScrollList(offers, "offers", {}, {.size = offers.Size()}).Content();
    // At a purchase each tile looks for IAPScr among its parents, so the cards must stay below
    // page.root, where the screen is added.
    for (const auto& [pack, card] : ShopCatalog::Instance().cards) AddCardTile(list, pack, card);
    Node* shelf = nullptr;
    for (const IAPPack& pack : GameAssets::Instance().gemPacks.Packs) {
        // Runs before the tile is added, so a shelf starts at 0, 3, 6 and so on; seven packs fill
        // shelves of 3, 3 and 1. The first pass always sets the pointer.
        if (view.listItem.size() % kPacksPerLine == 0) shelf = &AddListShelf(list, "packs", kPackHeight);
        // The items must keep the order of the pack table, because IAPScr finds a button's pack by
        // the same index.
        view.listItem.push_back(AddPackTile(*shelf, pack));
    }
    // Over the status, clear of the offers.
    IAPScr& screen = page.root.Add<IAPScr>(view);
    // Taken from the status card, so the toast follows if that card is moved.
    screen.SetToastHeight(status.AnchoredPosition().y);
    return screen;
}

}  // namespace Pawlind
