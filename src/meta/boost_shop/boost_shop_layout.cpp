/*
 * Assembles the boost shop's page from the shop catalogue, and also the quick boost buttons of the
 * HUD. The page's list is filled from top to bottom, and the references gathered on the way go
 * into the views of BoostScreen and of the daily cards. The order matters: BoostScreen puts daily
 * cards at a fixed index, which is right only while the first heading and the inventory cards lead
 * the list.
 */
#include "core/defs/string_define.h"
#include "core/theme/theme.h"
#include "merge/boosts/boost_manager.h"
#include "merge/hud/hud_view.h"
#include "meta/boost_shop/boost_ads.h"
#include "meta/boost_shop/boost_countdown.h"
#include "meta/boost_shop/boost_rows_layout.h"
#include "meta/boost_shop/boost_screen.h"
#include "meta/common/gem_terms.h"
#include "meta/shop_kit/shop_catalog.h"
#include "meta/shop_kit/shop_widgets.h"

namespace Pawlind {

using namespace theme;

namespace {

// The list stops short of the foot of the page, where the toasts that confirm its purchases stand and rise
// as they fade.
constexpr float kToastMargin = 15;
// If the canvas's foot were at -900 and a toast 60 high, the toast's middle would be at -900 + 15
// + 30 = -855.
constexpr float kToastAt = engine::kCanvasRect.min.y + kToastMargin + kToastSize.y / 2;
constexpr float kListTop = kPageTop + 10;
// For that same toast, a rise of 40 would put the list's foot at -855 + 30 + 40 + 15 = -770, a
// margin above the toast at its highest.
constexpr float kListBottom = kToastAt + kToastSize.y / 2 + kToastRise + kToastMargin;

}  // namespace

BoostScreen& BuildBoostScreen(Node& screens) {
    const BoostShopConfig& config = ShopCatalog::Instance().boosts;
    const Page page = AddPage(screens, "boost_shop", {.title = "Boosts", .backdrop = "ui/page_plum"});
    page.root.SetActive(false);
    AddBalance(page.header, {370, 4}, Currency::Gems);
    engine::ScrollView& list =
        AddScrollList(page.body, "list", {0, (kListTop + kListBottom) / 2},
                      {.size = {kShopListWidth, kListTop - kListBottom}, .well = false});
    Node& items = list.Content();

    BoostScreen::View view{
        .close = page.back, .list = list, .ownedHeading = AddListHeading(items, "owned", "Your Items", Leaf)};
    for (const auto& kind : BoostChestItem::kKinds) view.chestCards.emplace_back(AddChestCard(items, kind));

    DailyBoost::Prizes prizes{.popup = BuildCongratPanel(page.root)};
    AddListHeading(items, "quick", "Quick Boosts", Berry);
    for (const BOOST boost : config.videoRows) prizes.listBoost.emplace_back(AddVideoRow(items, boost));
    // Copies the prizes as they are now, so the popup and the video rows must be in them before
    // this line; a row added later could not be drawn from a chest.
    view.dailyCard = {"daily", [prizes](Node& card) { FurnishDailyCard(card, prizes); }};

    AddListHeading(items, "favourites", "Favourites", Honey);
    AddFeaturedTiles(items, config.featured);
    AddDealTiles(items, config.deals);
    AddListHeading(items, "mighty", "Mighty Boosts", Sky);
    for (const auto& [boost, type] : config.rows) AddBoostRow(items, boost, type);
    BoostScreen& screen = page.root.Add<BoostScreen>(view);
    screen.SetToastHeight(kToastAt);
    return screen;
}

void BuildBoostButtons(const HudView& hud) {
    for (const BOOST boost : ShopCatalog::Instance().boosts.boardButtons) {
        UIButton& button = AddHudOpener(hud, HudPlace::Left, StringDefine::Key("quick_boost", boost),
                                        BoostManager::Boost(boost)->Icon, " ");
        Node& node = button.GetNode();
        // The price is placed where the button's own label stands, the one that BoostCountdown is
        // given below.
        const Vec2 foot = button.Label().GetNode().AnchoredPosition();
        const BoostAds::View view{
            .buyByAds = button,
            .price = AddLabel(node, "price", foot,
                              "<icon=icons/gem>" + std::to_string(GemTerms::Instance().prices.boardBoost),
                              {.style = Tag, .fontSize = 34})
                         .GetNode(),
            .noticeAds = AddIcon(node, "notice", {44, 42}, "icons/video", 50).GetNode()};
        node.Add<BoostCountdown>(BoostCountdown::View{button.Label()}, boost, BoostCountdown::Style::Days);
        node.Add<BoostAds>(view, boost);
    }
}

}  // namespace Pawlind
