/*
 * Builds the web shop's nodes and connects them to their behaviours: a row of two tabs over two
 * pages, with the pay window in a layer of its own under the screen root. The props page stays
 * empty for the caller, and the coin page gets the article list. Cards are described by a template
 * that UIStoreShop copies later. Sizes follow from the options, so the tabs and pages fill the
 * given area.
 */
#include "account/web_shop/web_shop_layout.h"

#include "account/web_shop/ui_shop_panel.h"
#include "account/web_shop/ui_shop_pay.h"
#include "account/web_shop/ui_store_shop.h"
#include "core/theme/theme.h"
#include "core/theme/vignettes.h"

namespace account {
namespace {

using namespace Pawlind::theme;

constexpr float kTabHeight = 100;
constexpr int kColumns = 2;
constexpr float kCardGap = 20;
constexpr float kListMargin = 32;
constexpr int kPaymentMethods = 4;

// The lit picture has the size of the unlit one and lies over it, so the toggle needs just that
// one node to change the tab's look.
engine::Toggle& AddTab(Node& row, std::string name, float x, float width, const std::string& label, bool on) {
    const Vec2 size{width, kTabHeight};
    Node& tab = AddPicture(row, std::move(name), {x, 0}, "ui/tab_off", size).GetNode();
    Node& lit = AddPicture(tab, "lit", {}, "ui/tab_on", size).GetNode();
    AddLabel(tab, "label", {}, label, {.style = Number, .size = {width - 60, 0}});
    return tab.Add<engine::Toggle>(lit, on);
}

void BuildCard(Node& card, float width) {
    const Vec2 size{width, 480};
    card.SetSize(size);
    AddCard(card, "face", {}, size, Sky);
    AddGlow(card, "glow", {0, 95}, 360, kWhite);
    // The picture and the amount start empty and the price is a placeholder; SetData fills them
    // for each copy.
    auto& icon = AddIcon(card, "icon", {0, 100}, "", 240);
    auto& amount = AddAmount(card, "gems", {0, -62}, "icons/gem", "", 48);
    auto& buy = AddButton(card, "buy", {0, -162}, {.size = {width - 110, 100}, .label = "$0.00"});
    // The price is the buy button's own label, so SetData writes it onto the button.
    card.Add<UIStoreShopItem>(UIStoreShopItem::View{amount, icon, buy.Label(), buy});
}

void BuildArticleList(Node& page) {
    const Vec2 size = page.Size();
    auto& list =
        AddScrollList(page, "articles", {}, {.size = size, .columns = kColumns, .spacing = kCardGap});
    auto& emptyNote = AddLabel(page, "empty", {}, "Nothing is on sale just now.");
    // The margin and the gaps between columns come off first: a page 1000 wide gives (1000 - 32 -
    // 20) / 2 = 474 for each card.
    const float cardWidth = (size.x - kListMargin - kCardGap * (kColumns - 1)) / kColumns;
    // The width is captured by value, because the template is used long after this function has
    // returned.
    const engine::Template card{"ShopItem", [cardWidth](Node& node) { BuildCard(node, cardWidth); }};
    page.Add<UIStoreShop>(UIStoreShop::View{list.Content(), card, emptyNote.GetNode()});
}

void BuildPayWindow(Node& screenRoot) {
    // UIShopPay sits on this holder and hides the popup inside it. The behaviour thus stays on an
    // active node while the window is closed, and bringing its node to the front lifts the whole
    // window.
    Node& holder = AddLayer(screenRoot, "pay");
    const Popup popup = AddPopup(holder, "window", {.size = {900, 1120}, .title = "Checkout", .color = Sky});
    Node& article = AddShowcase(popup.panel, "article", {0, 290}, {780, 300}, Sky, {-220, 0});
    AddIcon(article, "icon", {-220, 0}, "icons/gem_pile", 240);

    UIShopPay::View view{.panel = popup.root};
    view.txtCoin = AddAmount(article, "gems", {140, 50}, "icons/gem", "", 68);
    view.txtPrice =
        AddLabel(article, "price", {140, -56}, "", {.style = Heading, .size = {420, 0}, .fontSize = 60});
    view.toggleAdult = AddCheckbox(popup.panel, "adult", {0, 56}, "I confirm that I am an adult", 560);
    AddLabel(popup.panel, "hint", {0, -56},
             "The payment page opens in your browser.\nClose this window afterwards to collect.",
             {.style = Caption, .size = {780, 90}});
    view.layoutTr = AddGrid(popup.panel, "methods", {0, -275}, 2);
    for (int method = 1; method <= kPaymentMethods; ++method) {
        const std::string number = std::to_string(method);
        auto& button = AddButton(*view.layoutTr, "method" + number, {},
                                 {.size = {380, 120}, .label = "Method " + number, .fontSize = 40});
        // Until UIPay_Style::Init has read the offered methods, the first one alone is on show. If
        // no list is known, it stays that way.
        button.GetNode().SetActive(method == 1);
        view.buttons.emplace_back(button);
    }
    view.txtCompany = AddLabel(popup.panel, "company", {0, -470}, "", {.style = Caption, .size = {780, 0}});
    view.txtCompany->SetRichText(false);
    popup.root.SetActive(false);

    // The view is passed as a copy, so its buttons can still be used below.
    auto& pay = holder.Add<UIShopPay>(view);
    popup.close->clicked.Connect(pay, &UIShopPay::ButtonClose);
    // Each handler gets its own number, 1 to 4 in button order. This matches the keys in
    // UIPay_Style::Init and is sent as the paymentid.
    for (int method = 1; const auto& button : view.buttons) {
        button->clicked.Connect(pay, [&pay, id = method++] { pay.JumpToPayOnClick(id); });
    }
}

}  // namespace

WebShop BuildWebShop(Node& parent, Node& screenRoot, const WebShopOptions& options) {
    const Vec2 size = options.size;
    Node& root = parent.AddChild("shop_panel", options.at, size);
    Node& tabs = root.AddChild("tabs", {0, (size.y - kTabHeight) / 2}, {size.x, kTabHeight});
    // At a width of 1000 each tab is 470 wide with its centre 241 from the middle, which leaves a
    // gap of 12 between the two.
    const float tabWidth = size.x / 2 - 30;
    const float tabX = tabWidth / 2 + 6;
    engine::Toggle::Group({AddTab(tabs, UIShopPanel::kPropsToggle, -tabX, tabWidth, options.propsLabel, true),
                           AddTab(tabs, "ToggleCoin", tabX, tabWidth, "Web shop", false)});
    tabs.Add<ShopIsHide>();

    // The pages fill what the tabs leave: at a height of 1500 a page is 1400 high and centred at
    // -50, so its top edge, 650, meets the bottom of the row.
    const Vec2 pageAt{0, -kTabHeight / 2};
    const Vec2 pageSize{size.x, size.y - kTabHeight};
    Node& propsPage = root.AddChild("props", pageAt, pageSize);
    // Hidden to agree with the tabs, where the props toggle starts on and this page's toggle off.
    Node& coinPage = root.AddChild("coins", pageAt, pageSize).SetActive(false);
    BuildArticleList(coinPage);
    BuildPayWindow(screenRoot);
    root.Add<UIShopPanel>(UIShopPanel::View{.toggleGroup = tabs, .propsSv = propsPage, .coinSv = coinPage});
    return {root, propsPage, coinPage};
}

}  // namespace account
