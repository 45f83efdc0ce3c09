/*
 * Builds the popup that sells the spawn upgrades, as a column with a row for each entry of
 * kUpgradeTypes. The widgets that change later are gathered into Views: a row's go to its
 * UpgradeItem, and the close button, panel and rows go to UpgradeScreen. Level and description are
 * built empty here, because UpgradeItem::UpdateData writes them when the row is shown.
 */
#include "core/theme/theme.h"
#include "engine/render/particle_system.h"
#include "merge/upgrades/upgrade_screen.h"

namespace Pawlind {

using namespace theme;

namespace {

struct RowLook {
    const char* name;
    const char* title;
    const char* icon;
    Tone tone;
};

// In the order of kUpgradeTypes.
constexpr std::array<RowLook, 4> kRows{{{"spawn_level", "Stronger Cats", "icons/boost_spawn_level", Honey},
                                        {"spawn_time", "Faster Eggs", "icons/spawn_time", Sky},
                                        {"double_spawn", "Bonus Cat", "icons/double_spawn", Berry},
                                        {"level_merge", "Lucky Merge", "icons/boost_merge_level", Plum}}};

UpgradeItem& AddUpgradeRow(Node& list, UpgradeItemType type) {
    constexpr Vec2 kButtonAt{300, 68};
    // The enum's value is the index, so a new type needs its own entry in kRows; without one, at()
    // throws.
    const RowLook& look = kRows.at(static_cast<std::size_t>(type));
    Node& row = AddListRow(list, look.name, {}, {900, 284});
    Node& card = AddCard(row, "card", {-336, 0}, {190, 240}, look.tone);
    AddIcon(card, "icon", {0, 30}, look.icon, 144);
    AddLabel(row, "title", {-220, 76}, look.title, {.style = Heading, .align = Left});

    UpgradeItem::View view;
    view.level = AddLabel(card, "level", {0, -72}, "", {.style = Tag, .size = {170, 0}, .fontSize = 32});
    // The egg's text has no line break of its own; a narrower box breaks it between its two halves.
    const float width = type == UpgradeItemType::TimeSpawn ? 520 : 644;
    // The centre moves with the width, so that the left edge stays at -220 under the title: a
    // width of 520 gives 40, and 644 gives 102.
    view.description = AddLabel(row, "description", {width / 2 - 220, -52}, "",
                                {.style = Caption, .size = {width, 136}, .align = Left});
    view.buy = AddButton(row, "buy", kButtonAt, {.size = {260, 104}, .currency = "icons/soul"});
    // The view keeps the badge's parent node rather than its text, so that switching it hides the
    // whole badge. It shares the buy button's place, since UpgradeItem shows one or the other.
    view.maxed = AddBadge(row, "maxed", kButtonAt, "MAX", 160).GetNode().Parent();
    view.particles = card.AddChild("particles")
                         .Add<engine::ParticleSystem>("merge", engine::ParticleSystem::Start::Manually);
    return row.Add<UpgradeItem>(view, type);
}

}  // namespace

// A purchase often completes a quest, whose banner drops in above the popup's ribbon.
UpgradeScreen& BuildUpgradeScreen(Node& screens) {
    const Popup popup = AddPopup(screens, "upgrades",
                                 {.size = {1000, 1370}, .title = "Upgrades", .color = Leaf, .at = {0, -80}});
    popup.root.SetActive(false);
    UpgradeScreen::View view{.close = popup.close, .panel = popup.panel};
    Node& list = AddColumn(popup.panel, "rows", {0, -30}, 16);
    // The order of the rows is also the order in which FirstAffordableRow tries them.
    for (const UpgradeItemType type : kUpgradeTypes) view.rows.emplace_back(AddUpgradeRow(list, type));
    UpgradeScreen& screen = popup.root.Add<UpgradeScreen>(view);
    screen.SetToastHeight(ToastHeightUnder(popup));
    return screen;
}

}  // namespace Pawlind
