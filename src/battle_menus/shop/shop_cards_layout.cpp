#include "battle_menus/common/menu_art.h"
#include "battle_menus/shop/chest_draws.h"
#include "battle_menus/shop/shop_cards.h"
#include "core/theme/theme.h"
#include "engine/figure/figure.h"

namespace battle {
namespace {

using namespace Pawlind::theme;
using Pawlind::UIButton;

constexpr Vec2 kRowSize{1020, 206};
constexpr Vec2 kFortuneSize{1020, 426};
constexpr Vec2 kIconPlace{-400, 4};
constexpr float kTextLeft = -286;
constexpr float kButtonX = 360;

// The picture at the left, the title beside it and the price at the right, on a line at `y`.
ShopCard::Basics AddBasics(Node& card, float y, float iconSize, LabelStyle titleStyle) {
    // Everything is offset from `y`. On the fortune card, where it is -108, the icon lands at
    // (-400, -104), the title at y -54 and the button at y -132.
    return {.icon = AddIcon(card, "icon", kIconPlace + Vec2{0, y}, "", iconSize),
            .titleTxt = AddLabel(card, "title", {kTextLeft, y + 54}, "",
                                 {.style = titleStyle, .align = Left, .fontSize = 44}),
            .amountTxt = AddBadge(card, "amount", kIconPlace + Vec2{50, y - 62}, "", 100),
            .instockTxt = AddLabel(card, "stock", {kButtonX, y + 80}, "", {.style = Caption}),
            .buyBtn = AddButton(card, "buy", {kButtonX, y - 24},
                                {.size = {250, 116}, .label = "0", .icon = "icons/gem"})};
}

void BuildChestCard(Node& card) {
    card.SetSize(kRowSize).Add<engine::Image>(Art("card", Cream));
    AddGlow(card, "glow", kIconPlace, 230);
    const ShopCard::Basics basics = AddBasics(card, 0, 176, Heading);
    // Leaves beastFigures empty, so DrawDetails draws no beasts on this card.
    card.Add<ChestItemView>(
        basics, ChestItemView::View{AddLabel(card, "text", {kTextLeft + 250, -24}, "",
                                             {.style = Caption, .size = {500, 90}, .align = Left})});
}

void BuildFortuneCard(Node& card) {
    // The card reaches from y -213 to 213 and the beasts' well from -13 to 193, so the shared
    // widgets move down to a line below the well.
    constexpr float kLineY = -108;
    card.SetSize(kFortuneSize).Add<engine::Image>(Art("card", Plum));
    Node& stage = AddDarkWell(card, "beasts", {0, 90}, {976, 206});
    ChestItemView::View view;
    for (std::size_t i = 0; i < ChestDraws::DayBeasts().size(); ++i) {
        // Centres the four beasts: x is -354, -118, 118 and 354. The outer glows end at 464,
        // inside the well's half width of 488.
        const Vec2 at{(static_cast<float>(i) - 1.5f) * 236, 0};
        AddGlow(stage, "glow", at, 220, kPlum);
        // Neighbours stand 236 apart.
        view.beastFigures.emplace_back(FitBeastByHeight(
            AddPortrait(stage, fmt::format("beast{}", i), at, "", {.size = 184}).SetMirrored(true), 1.25f));
    }
    AddGlow(card, "glow", kIconPlace + Vec2{0, kLineY}, 240);
    const ShopCard::Basics basics = AddBasics(card, kLineY, 176, Number);
    // AddBasics put the button 24 below the line, at y -132; this moves it back onto the line.
    basics.buyBtn->GetNode().SetAnchoredPosition({kButtonX, kLineY});
    view.desTxt = AddLabel(card, "text", {kTextLeft + 250, kLineY - 22}, "",
                           {.style = Tag, .size = {500, 90}, .align = Left, .outline = OutlineOn(Plum)});
    card.Add<ChestItemView>(basics, std::move(view));
}

void BuildPackCard(Node& card) {
    card.SetSize(kRowSize).Add<engine::Image>(Art("card", Cream));
    // The tone is provisional: ShopItemView::DrawDetails sets the picture for the beast's element.
    UIButton& portrait = AddPictureButton(card, "portrait", kIconPlace, Art("card", Sky), {176, 172});
    const ShopCard::Basics basics = AddBasics(card, 0, 144, Heading);
    // AddBasics makes the icon a child of the card. It moves into the portrait button so that the
    // two belong together, and its position then counts from the portrait and has to be set anew.
    basics.icon->GetNode().SetParent(portrait.GetNode());
    basics.icon->GetNode().SetAnchoredPosition({0, 6});
    // The count is a child of the star, so hiding starRect for a beast without stars hides both.
    Node& star = AddIcon(card, "stars", kIconPlace + Vec2{-66, 62}, "icons/star", 70).GetNode();
    const ShopItemView::View view{
        .iconBtn = portrait,
        .starRect = star,
        .starAmountTxt = AddLabel(star, "count", {0, -4}, "", {.style = Tag}),
        .process = AddProgressBar(card, "medals", {kTextLeft + 260, -48}, {.size = {440, 50}, .color = Sky}),
        .rarity =
            AddLabel(card, "rarity", {kTextLeft, 6}, "", {.style = Tag, .align = Left, .fontSize = 32})};
    // The bar is 440 wide around x -26 and starts at -246; the medal at -256 sits on that left
    // end.
    AddIcon(card, "medal", {kTextLeft + 30, -48}, kMedalIcon, 64);
    card.Add<ShopItemView>(basics, view);
}

}  // namespace

// A template pairs a name with a builder. This one and FortunePref both yield a ChestItemView, so
// the code that fills the cards can treat them alike.
engine::Template ChestItemView::Pref() {
    return {"chest_card", BuildChestCard};
}

engine::Template ChestItemView::FortunePref() {
    return {"fortune_card", BuildFortuneCard};
}

engine::Template ShopItemView::Pref() {
    return {"pack_card", BuildPackCard};
}

}  // namespace battle
