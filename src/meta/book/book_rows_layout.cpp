/*
 * Lays out the two kinds of book entry, the cat row and the enemy card, at fixed offsets. What
 * depends on the table data starts blank or with a placeholder until Show is called on the
 * component. Each builder adds that component last, when its view has been filled.
 */
#include "core/theme/theme.h"
#include "merge/board/cat_figure.h"
#include "meta/book/book_item_beast.h"
#include "meta/book/book_item_enemy.h"

namespace Pawlind {

using namespace theme;

namespace {

// Returns the number and not the badge: the cat row keeps it for Show, while the enemy card writes
// it once.
engine::Text& AddLevelBadge(Node& parent, Vec2 at) {
    Node& badge = AddPicture(parent, "level", at, Art("round", Honey), {80, 80}).GetNode();
    return AddLabel(badge, "number", {0, 3}, "", {.style = Tag, .fontSize = 32});
}

BookItemEnemy::HeldPicture AddHeldPicture(Node& card, std::string name, float x, const std::string& icon) {
    Node& button = AddPicture(card, std::move(name), {x, -146}, Art("round", Cream), {92, 92}).GetNode();
    // The press area covers the whole 92-unit disc, so a finger may land beside the 58-unit icon.
    // Only the icon is returned as the picture, so only it turns dark with the card.
    return {button.Add<engine::PressArea>(), AddIcon(button, "icon", {0, 4}, icon, 58)};
}

}  // namespace

BookItemBeast& AddBookCatRow(Node& list, int index) {
    Node& row = AddCard(list, "cat" + std::to_string(index), {}, {980, 200});
    BookItemBeast::View view{.ImgBG = row.Get<engine::Image>()};
    AddCard(row, "stand", {-360, 3}, {210, 168}, Sky);
    view.AnimCat = AddCatFigure(row, "figure", {-356, -70}, 0.72F);
    view.TxtLevel = AddLevelBadge(row, {-448, 58});
    view.TxtName = AddLabel(row, "name", {-45, 42}, "", {.style = Heading, .size = {370, 0}, .align = Left});
    AddIcon(row, "sword", {-202, -32}, "icons/sword", 56);
    view.TxtDPS = AddLabel(row, "dps", {-12, -32}, "", {.style = Number, .size = {304, 0}, .align = Left});
    view.ImgUpgrade = AddIcon(row, "badge", {428, 2}, "", 76);
    // The label is a placeholder; Show writes the price, or hides the button.
    view.BtnPurchase = AddButton(row, "buy", {264, 2},
                                 {.size = {230, 116}, .label = "0", .color = Sky, .icon = "icons/gem"});
    return row.Add<BookItemBeast>(view);
}

BookItemEnemy& AddBookEnemyCard(Node& list, int index) {
    Node& card = AddCard(list, "enemy" + std::to_string(index), {}, {318, 430}, Plum);
    BookItemEnemy::View view;
    AddGlow(card, "glow", {0, 84}, 300, kWhite);
    view.AnimBoss = AddPortrait(card, "figure", {0, 84}, "", {.size = 220});
    view.ImgLootbox = AddIcon(card, "lootbox", {108, 10}, "icons/chest_wood", 70);
    // The number follows from the place in the list, 1 for index 0, so the view does not keep it.
    AddLevelBadge(card, {-112, 168}).SetText(std::to_string(index + 1));
    view.TxtName = AddLabel(card, "name", {0, -62}, "", {.style = Tag, .size = {290, 76}, .outline = kNight});
    view.BtnGift = AddHeldPicture(card, "gift", -97, "icons/gift");
    view.BtnHP = AddHeldPicture(card, "health", 0, "icons/heart");
    view.BtnSkill = AddHeldPicture(card, "skill", 97, "icons/bolt");
    return card.Add<BookItemEnemy>(view);
}

}  // namespace Pawlind
