/*
 * Builds the node trees of the card templates and hands their parts to the views that the cards
 * fill later. List cards come in two sizes from one builder, which tells them apart by comparing
 * the size with kLargeCard. Positions count from the centre of the card, so a height near the
 * lower edge is written as a distance from that edge less half the card.
 */
#include "battle_menus/cards/beast_cards.h"
#include "core/theme/theme.h"

namespace battle {
namespace {

using namespace Pawlind::theme;

// Five small cards take 940 of width, and three large ones 972.
constexpr Vec2 kSmallCard{188, 208};
constexpr Vec2 kLargeCard{324, 384};

// The head fills the top of the card, and the star badge hangs on its lower edge.
BeastFace AddFace(Node& parent, Vec2 size) {
    const bool large = size == kLargeCard;
    const Vec2 head{0, large ? 54.f : 18.f};
    BeastFace face{.plate = AddPicture(parent, "plate", {}, Art("card", Cream), size)};
    AddGlow(parent, "glow", head, size.x * 0.95f, kWhite);
    face.beastIcon = AddIcon(parent, "head", head, "", large ? 236 : 146);
    // The badge sits at 40 - 104 = -64 on a small card and at 52 - 192 = -140 on a large one,
    // almost where BuildListCard puts the medal bar. They can share the spot because a list card
    // shows one or the other.
    Node& stars =
        AddPicture(parent, "stars", {0, (large ? 52 : 40) - size.y / 2}, "ui/pill_dark", {124, 56}).GetNode();
    AddIcon(stars, "star", {-26, 2}, "icons/star", 54);
    face.starGo = stars;
    face.starAmountTxt = AddLabel(stars, "count", {26, 0}, "", {.style = Number, .fontSize = 38});
    return face;
}

void BuildListCard(Node& card, Vec2 size) {
    const bool large = size == kLargeCard;
    BeastTeamItemView::View view{.face = AddFace(card.SetSize(size), size)};
    view.slider = AddProgressBar(card, "medals", {0, (large ? 48 : 40) - size.y / 2},
                                 {.size = {size.x - 32, large ? 52.f : 46.f}, .color = Sky});
    Node& marker =
        AddIcon(card, "upgrade", size / 2 - Vec2{34, 38}, "icons/upgrade", large ? 88 : 64).GetNode();
    AddBob(marker, 5, 1);
    view.upgradeImg = marker;
    // The small card leaves nameTxt unset, which UpdateData checks for.
    if (large) {
        view.nameTxt =
            AddLabel(card, "name", {0, -82}, "", {.style = Number, .size = {size.x - 28, 0}, .fontSize = 36});
    }
    card.Add<BeastTeamItemView>(std::move(view));
}

void BuildSlotCard(Node& card) {
    Node& member = AddLayer(card.SetSize(kSmallCard), "member");
    Node& empty = AddPlate(card, "empty", {}, kSmallCard, kWhite.WithAlpha(0.14f)).GetNode();
    AddIcon(empty, "paw", {}, "fx/paw", 96).GetNode().SetAlpha(0.25f);
    Node& locked = AddCard(card, "locked", {}, kSmallCard, Grey);
    AddIcon(locked, "lock", {0, 36}, "icons/lock", 100);
    // View is filled by position, and its first three members have one type, so a swapped pair
    // would compile and light the wrong layer. The face hangs under member and the price under
    // locked, so each hides with its layer.
    card.Add<BeastInTeamItemView>(
        BeastInTeamItemView::View{member, empty, locked, AddFace(member, kSmallCard),
                                  AddAmount(locked, "price", {0, -50}, "icons/gem", "", 38)});
}

}  // namespace

engine::Template BeastTeamItemView::Pref() {
    return {"beast_card", [](Node& card) { BuildListCard(card, kSmallCard); }};
}

engine::Template BeastTeamItemView::LargePref() {
    return {"large_beast_card", [](Node& card) { BuildListCard(card, kLargeCard); }};
}

engine::Template BeastInTeamItemView::Pref() {
    return {"team_slot", BuildSlotCard};
}

}  // namespace battle
