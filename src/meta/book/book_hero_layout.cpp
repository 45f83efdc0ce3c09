/*
 * Builds the hero page: a card with the picked hero's picture and stats above, and a shelf for the
 * hero cards below. The hero's texts and icons start empty, and BookHeroPanel fills them through
 * the view.
 */
#include "core/theme/theme.h"
#include "meta/book/book_hero_panel.h"

namespace Pawlind {

using namespace theme;

namespace {

Node& AddStatRow(Node& card, std::string name, float y, const std::string& caption) {
    Node& row = AddListRow(card, std::move(name), {280, y}, {390, 130});
    AddLabel(row, "caption", {-165, 2}, caption, {.style = Heading, .align = Left});
    return row;
}

engine::Text& AddPercent(Node& row, Color color) {
    return AddLabel(row, "percent", {165, 2}, "",
                    {.style = Heading, .align = Right, .fontSize = 52, .color = color});
}

}  // namespace

BookHeroPanel& BuildBookHeroPanel(Node& page) {
    Node& card = AddCard(page, "picked", {0, 320}, {1020, 860}, Leaf);
    // The card's own image, which the panel repaints in the colour of the rarity.
    BookHeroPanel::View view{.background = card.Get<engine::Image>()};
    AddRays(card, "rays", {-205, -20}, 600, kWhite);
    // The scale and the bob act on the stand, so the panel can set the hero's picture and native
    // size without disturbing them.
    Node& stand = card.AddChild("stand", {-205, -20}).SetScale(1.3F);
    view.hero = AddIcon(stand, "hero", {}, "");
    AddBob(stand, 8, 3);
    view.name = AddRibbon(card, "name", {0, 330}, "", 600, Honey);
    view.sex = AddIcon(card, "sex", {400, 340}, "", 110);
    view.dps = AddPercent(AddStatRow(card, "dps", 130, "DPS"), kBerryInk);
    view.luck = AddPercent(AddStatRow(card, "luck", -20, "Luck"), kLeafInk);
    view.skill = AddIcon(AddStatRow(card, "skill", -170, "Skill"), "icon", {115, 2}, "", 104);
    view.rarity = AddLabel(AddListRow(card, "rarity", {0, -345}, {560, 100}), "text", {0, 2}, "",
                           {.style = Number, .fontSize = 46});
    AddWell(page, "shelf", {0, -410}, {1020, 550});
    // Left empty here; the panel adds one card for each hero when it is created.
    view.cards = AddGrid(page, "cards", {0, -410}, 5, {12, 16});
    return page.Add<BookHeroPanel>(view);
}

}  // namespace Pawlind
