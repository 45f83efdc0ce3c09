/*
 * Builds the items of the boost shop's list and adds to each row or card the component that runs
 * it. Rows and cards share FurnishRow, which lays out picture, title and description from a Goods;
 * tiles come from AddTile, whose button calls a static function of BoostScreen. Texts and pictures
 * come from the boost table through GoodsOf, except where a caller supplies its own. References to
 * the labels go into the components' views, so that the components can fill in what changes.
 */
#include "meta/boost_shop/boost_rows_layout.h"

#include "core/defs/string_define.h"
#include "core/theme/theme.h"
#include "merge/boosts/boost_manager.h"
#include "meta/boost_shop/boost_countdown.h"
#include "meta/boost_shop/boost_sales.h"
#include "meta/boost_shop/boost_screen.h"
#include "meta/common/showcase.h"
#include "meta/shop_kit/shop_widgets.h"
#include "meta/shop_kit/shopping.h"
#include "platform/format.h"

namespace Pawlind {

using namespace theme;
using Style = BoostCountdown::Style;

namespace {

constexpr Vec2 kRowSize{kShopItemWidth, 226};
// Measured from the middle of the row. The texts run from -278 to -278 + 490 = 212 and the button
// starts at 354 - 125 = 229, so 17 units lie between them; widening either one eats into that gap.
constexpr float kTextLeft = -278;
constexpr float kTextWidth = 490;
constexpr Vec2 kButtonAt{354, 0};
constexpr Vec2 kButtonSize{250, 130};
constexpr float kTileHeight = 540;

// What an offer says of itself.
struct Goods {
    std::string icon;
    std::string title;
    std::string description;
    Tone tone = Honey;
};

struct Row {
    Node& node;
    engine::Image& icon;
    engine::Text& title;
    engine::Text& description;
};

bool IsTimed(BOOST boost) {
    return BoostRules::EffectOf(boost).has_value();
}

// Found by elimination: a boost that has no effect and gives no medals is taken to pay soul. A new
// instant kind that gives something else would therefore get a soul line too.
bool PaysSoul(BOOST boost) {
    return !IsTimed(boost) && BoostRules::MedalsOf(boost) == 0;
}

Tone ToneOf(BOOST boost) {
    using enum BoostEffect::Target;
    // This test comes first because EffectOf is empty for an instant boost and the next line reads
    // through it.
    if (!IsTimed(boost)) return PaysSoul(boost) ? Plum : Honey;
    const auto target = BoostRules::EffectOf(boost)->target;
    if (target == Damage) return Berry;
    return target == EggInterval || target == SpawnLevel ? Leaf : Sky;
}

Goods GoodsOf(BOOST boost) {
    const BoostData& record = *BoostManager::Boost(boost);
    const std::string duration = BoostSales::Stressed(Shopping::DurationText(static_cast<int>(record.Time)));
    return {record.Icon, record.Name, record.Description + (IsTimed(boost) ? "\nfor " + duration : ""),
            ToneOf(boost)};
}

Node& AddItem(Node& list, BOOST boost) {
    return list.AddChild(StringDefine::Key("boost", boost));
}

Row FurnishRow(Node& node, const Goods& goods, const std::string& face = "ui/row") {
    node.SetSize(kRowSize).Add<engine::Image>(face);
    Node& card = AddCard(node, "card", {-390, 0}, {184, 190}, goods.tone);
    AddGlow(card, "glow", {0, 6}, 190, kWhite);
    return {node, AddIcon(card, "icon", {0, 6}, goods.icon, 144),
            AddLabel(node, "title", {kTextLeft + kTextWidth / 2, 62}, goods.title,
                     {.style = Heading, .size = {kTextWidth, 0}, .align = Left}),
            AddLabel(node, "description", {kTextLeft + kTextWidth / 2, -30}, goods.description,
                     {.size = {kTextWidth, 124}, .align = Left, .fontSize = 30})};
}

// A pill across the foot of a picture.
void AddCountdown(Node& picture, BOOST boost, Style style) {
    // Anchored to the middle of the picture's lower edge, so the pill keeps its height above that
    // edge in cards and showcases of different sizes.
    Node& pill =
        AddPicture(picture, "timer", {0, 22}, "ui/pill_dark", {176, 52}).GetNode().SetAnchor({0.5F, 0});
    engine::Text& label = AddLabel(pill, "time", {}, "", {.style = Tag, .size = {160, 0}, .color = kLeaf});
    picture.Add<BoostCountdown>(BoostCountdown::View{label, pill}, boost, style);
}

// Makes room under the description.
engine::Text& AddSoulAmount(const Row& row) {
    // The description shrinks from 124 to 80 and moves up from -30 to -6, so its lower edge goes
    // from -92 to -46. The soul icon, 46 high at -72, reaches up to -49 and so just clears it.
    row.description.GetNode().SetSize({kTextWidth, 80}).SetAnchoredPosition({kTextLeft + kTextWidth / 2, -6});
    AddIcon(row.node, "soul", {kTextLeft + 22, -72}, "icons/soul", 46);
    // Left empty here; in a video row BoostItemAds::OnShow fills it.
    return AddLabel(row.node, "txtPrice", {kTextLeft + 54, -72}, "", {.align = Left});
}

// The price is only what the button shows. The buy function works out the charge itself, so a
// caller must pass two that agree: the table's price with OnClickBuy3BoostFirst, or DealPrice with
// OnClickBuy2BoostLast.
void AddTile(Node& shelf, BOOST boost, const Goods& goods, int price, float width, void (*buy)(BOOST)) {
    Node& tile = AddCard(shelf, StringDefine::Key("boost", boost), {}, {width, kTileHeight});
    Node& showcase = AddShowcase(tile, "showcase", {0, 155}, {width - 32, 196}, goods.tone);
    AddIcon(showcase, "icon", {0, 6}, goods.icon, 156);
    if (IsTimed(boost)) AddCountdown(showcase, boost, Style::Minutes);
    AddLabel(tile, "title", {0, 22}, goods.title, {.size = {width - 32, 0}});
    AddLabel(tile, "description", {0, -72}, goods.description,
             {.style = Caption, .size = {width - 32, 112}, .fontSize = 28});
    AddButton(
        tile, "buy", {0, -196},
        {.size = {kButtonSize.x, 100}, .label = std::to_string(price), .color = Sky, .icon = "icons/gem"})
        .clicked.Connect([buy, boost] { buy(boost); });
}

}  // namespace

BoostItem& AddBoostRow(Node& list, BOOST boost, BOOSTTYPE type) {
    const Row row = FurnishRow(AddItem(list, boost), GoodsOf(boost));
    if (IsTimed(boost)) AddCountdown(*row.icon.GetNode().Parent(), boost, Style::Minutes);
    const ButtonOptions forGems{.size = kButtonSize, .color = Sky, .icon = "icons/gem"};
    UIButton& button =
        AddButton(row.node, "buy", kButtonAt,
                  type == BOOSTTYPE::CASH ? forGems : ButtonOptions{.size = kButtonSize, .fontSize = 32});
    engine::Image& dial = AddPicture(button.GetNode(), "clockCD", {-100, 50}, "ui/disc", {56, 56});
    dial.SetFill(engine::FillMethod::Radial).SetColor(kHoney);
    return row.node.Add<BoostItem>(
        BoostItem::View{button, dial, PaysSoul(boost) ? &AddSoulAmount(row) : nullptr}, boost, type);
}

BoostItemAds& AddVideoRow(Node& list, BOOST boost) {
    // Two buttons 96 high at 51 and -49 reach from 3 to 99 and from -97 to -1, which leaves 4
    // units between them and keeps both inside a row 226 high.
    constexpr Vec2 kSize{kButtonSize.x, 96};
    const Row row = FurnishRow(AddItem(list, boost), GoodsOf(boost));
    AddCountdown(*row.icon.GetNode().Parent(), boost,
                 BoostItemAds::UnlocksItself(boost) ? Style::ShortDays : Style::Days);
    // The gem button has no label yet; BoostItemAds::OnCreate puts the price on it.
    const BoostItemAds::View view{
        .buyByAds = AddButton(row.node, "video", {kButtonAt.x, 51},
                              {.size = kSize, .label = "Watch Video", .color = Plum, .fontSize = 30}),
        .buyByGem = AddButton(row.node, "buy", {kButtonAt.x, -49},
                              {.size = kSize, .color = Sky, .icon = "icons/gem"}),
        .description = row.description,
        .receiveSoul = boost == BOOST::PILE_SOUL ? &AddSoulAmount(row) : nullptr};
    return row.node.Add<BoostItemAds>(view, boost);
}

BoostChestItem& AddChestCard(Node& list, const BoostChestItem::Kind& kind) {
    // Named apart from the row that sells the same boost, so both can stand in one list.
    // BoostScreen tells the card through SetInfo how many are held.
    Node& card = list.AddChild(StringDefine::Key("owned", kind.boost)).SetActive(false);
    FurnishRow(card,
               {BoostManager::Boost(kind.boost)->Icon, kind.title, kind.description, ToneOf(kind.boost)},
               "ui/row_lit");
    return card.Add<BoostChestItem>(
        AddButton(card, "use", kButtonAt, {.size = {kButtonSize.x, 150}, .fontSize = 38}), kind.boost);
}

void FurnishDailyCard(Node& card, const DailyBoost::Prizes& prizes) {
    // Only the tone is given, since DailyBoost::SetBoost fills in the icon, name and description
    // once the kind is known.
    const Row row = FurnishRow(card, {.tone = Plum}, "ui/row_lit");
    const DailyBoost::View view{
        .icon = row.icon,
        .quantity = AddBadge(card, "quantity", {-342, -72}, "", 110),
        .name = row.title,
        .description = row.description,
        .use = AddButton(card, "use", kButtonAt, {.size = kButtonSize, .label = "Use"})};
    card.Add<DailyBoost>(view, prizes);
}

void AddFeaturedTiles(Node& list, const std::vector<BOOST>& boosts) {
    Node& shelf = AddListShelf(list, "featured", kTileHeight);
    for (const BOOST boost : boosts) {
        AddTile(shelf, boost, GoodsOf(boost), BoostManager::Boost(boost)->Price,
                ShelfTileWidth(static_cast<int>(boosts.size())), BoostScreen::OnClickBuy3BoostFirst);
    }
}

void AddDealTiles(Node& list, const std::vector<BOOST>& boosts) {
    // The deal pays kDealMedals, so its tile says 200 medals instead of the table's own text.
    const Goods medals{"icons/medal_stack", "Stack of Medals",
                       platform::Format("{0} merge medals, at once", BoostScreen::kDealMedals)};
    Node& shelf = AddListShelf(list, "deals", kTileHeight);
    for (const BOOST boost : boosts) {
        AddTile(shelf, boost, boost == BOOST::FEW_MERGE_MEDAL ? medals : GoodsOf(boost),
                BoostScreen::DealPrice(boost), ShelfTileWidth(static_cast<int>(boosts.size())),
                BoostScreen::OnClickBuy2BoostLast);
    }
}

}  // namespace Pawlind
