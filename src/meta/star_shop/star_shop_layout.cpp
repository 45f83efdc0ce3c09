/*
 * Builds the node tree of the star shop once and hands the parts that change to StarShopSrc
 * through its View. BuildStarShop adds the page, stall, shelf and footer, then the order panel,
 * the congratulation panel and the notices. Texts that depend on the stock are left blank here,
 * and StarShopSrc fills them when the screen is shown or a slot is picked. The page, the order
 * panel and both notices start hidden.
 */
#include <array>

#include "core/theme/theme.h"
#include "meta/common/gem_terms.h"
#include "meta/common/showcase.h"
#include "meta/shop_kit/shop_widgets.h"
#include "meta/star_shop/star_shop_src.h"

namespace Pawlind {

using namespace theme;

namespace {

// Sets both the tile width in AddSlot and the grid's column count, so tiles and grid stay in step.
// With kSlots at 6 it gives two full rows.
constexpr int kColumns = 3;

StarShopSrc::StarShopItem AddSlot(Node& shelf, int index) {
    const float width = ShelfTileWidth(kColumns);
    // The tones repeat after four, so slots 0 to 5 get Sky, Berry, Leaf, Plum, Sky, Berry.
    const Tone tone = std::array{Sky, Berry, Leaf, Plum}.at(static_cast<std::size_t>(index % 4));
    Node& card = AddCard(shelf, "slot" + std::to_string(index), {}, {width, 560});
    Node& showcase = AddShowcase(card, "showcase", {0, 82}, {width - 32, 238}, tone);
    // Designated initialisers have to follow the order in which StarShopItem declares its fields.
    // They also run in that order, which puts the sold-out plate into the showcase after the
    // picture.
    StarShopSrc::StarShopItem item{
        .root = card,
        .picture = AddGoodsPicture(showcase, 186),
        .name = AddLabel(card, "name", {0, 236}, "", {.size = {width - 32, 68}, .fontSize = 34}),
        .reward = AddLabel(card, "reward", {0, -66}, "", {.style = Number, .size = {width - 40, 0}}),
        .quantity = AddLabel(card, "stock", {0, -122}, "", {.style = Caption}),
        .select = AddButton(card, "select", {0, -202}, {.size = {260, 108}, .icon = "icons/star"}),
        .soldOut = AddPlate(showcase, "sold_out", {}, showcase.Size(), kDimmer.WithAlpha(0.6F)).GetNode()};
    // The stamp hangs on the plate, so switching soldOut shows or hides both.
    AddBadge(*item.soldOut, "stamp", {}, "SOLD OUT", 220).GetNode().Parent()->SetRotation(12).SetScale(1.2F);
    return item;
}

void AddStall(Node& body, Vec2 at) {
    Node& stall = AddShowcase(body, "stall", at, {kShopItemWidth, 330}, Plum);
    AddMascot(stall, "keeper", {-340, -132}, 6, "Sit_Knead", 1.15F);
    AddBob(AddIcon(stall, "stars", {360, 10}, "icons/stars", 220).GetNode());
    AddLabel(stall, "greeting", {10, 10}, "Every merge\nearns a star!", {.style = Title, .size = {460, 170}});
}

StarShopSrc::BuyPanel AddBuyPanel(Node& root) {
    const Popup popup = AddPopup(root, "order", {.size = {880, 1120}, .title = "Your Order", .color = Sky});
    Node& panel = popup.panel;
    Node& showcase = AddShowcase(panel, "showcase", {-210, 270}, {340, 330}, Plum);
    // The counter is centred between the two step buttons: -280 and 100 both lie 190 from -90.
    Node& counter = AddWell(panel, "counter", {-90, -170}, {220, 116});
    AddWell(panel, "about", {0, -2}, {760, 170});
    return {
        .root = popup.root.SetActive(false),
        .picture = AddGoodsPicture(showcase, 260),
        .name = AddLabel(panel, "name", {180, 366}, "", {.style = Heading, .size = {400, 120}}),
        .price = AddAmount(panel, "price", {180, 254}, "icons/star", "", 54),
        .inStock = AddLabel(panel, "stock", {180, 160}, ""),
        .description = AddLabel(panel, "description", {0, -2}, "", {.size = {710, 140}}),
        .quantity = AddLabel(counter, "quantity", {}, "", {.style = Title}),
        .minus = AddIconButton(panel, "less", {-280, -170}, {.icon = "icons/minus", .color = Berry}),
        .add = AddIconButton(panel, "more", {100, -170}, {.icon = "icons/plus", .color = Leaf}),
        .setMax = AddButton(panel, "most", {286, -170}, {.size = {190, 116}, .label = "Max", .color = Honey}),
        .buy = AddButton(panel, "buy", {0, -385},
                         {.size = {460, 180}, .label = "Buy", .currency = "icons/star"}),
        .close = popup.close};
}

// Gives back the strip already hidden; StarShopSrc::ShowNotice turns it on for a while.
Node& AddNotice(Node& root, std::string name, const std::string& text) {
    Node& strip = AddPicture(root, std::move(name), {}, "ui/toast", {860, 140}).GetNode();
    AddLabel(strip, "text", {0, 4}, text, {.style = Number, .outline = kNight});
    AddPopIn(strip);
    return strip.SetActive(false);
}

}  // namespace

StarShopSrc& BuildStarShop(Node& screens) {
    const Page page = AddPage(screens, "star_shop", {.title = "Star Shop"});
    page.root.SetActive(false);
    AddBalance(page.header, {370, 4}, Currency::Stars);
    AddStall(page.body, {0, 592});
    StarShopSrc::View view{.close = page.back};
    Node& shelf = AddGrid(page.body, "shelf", {0, -162}, kColumns, {14, 18});
    // The position in ListItem is also the slot's index in the stock, so the order of the cards
    // matters.
    for (int slot = 0; slot < StarShopRules::kSlots; ++slot) view.ListItem.push_back(AddSlot(shelf, slot));

    Node& footer = AddListRow(page.body, "restock", {0, -842}, {kShopItemWidth, 180});
    AddIcon(footer, "clock", {-420, 0}, "icons/clock", 100);
    view.countdown = AddLabel(footer, "countdown", {-352, 0}, "", {.style = Heading, .align = Left});
    view.refresh = AddButton(footer, "refresh", {340, 0},
                             {.size = {280, 146},
                              .label = "Refresh",
                              .color = Sky,
                              .currency = "icons/gem",
                              .price = std::to_string(GemTerms::Instance().prices.starShopRefresh)});

    // The panels go in after the page's body, and the notices last, since the one about stars is
    // raised while the order panel is open.
    view.panel = AddBuyPanel(page.root);
    view.done = BuildCongratPanel(page.root);
    view.lackOfStars = AddNotice(page.root, "no_stars", "Not enough stars");
    view.lackOfGems = AddNotice(page.root, "no_gems", "Not enough gems");
    return page.root.Add<StarShopSrc>(view);
}

}  // namespace Pawlind
