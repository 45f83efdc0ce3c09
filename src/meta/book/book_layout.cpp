/*
 * Builds the book's node tree: a header with the gem counter, a footer with three tabs, a panel
 * for each tab, and the tooltips. The order of the AddTab calls fixes both where a tab stands and
 * the index by which BookScreen knows it. References are gathered in a view, which goes to the
 * BookScreen component once it is complete.
 */
#include "core/theme/theme.h"
#include "meta/book/book_hero_panel.h"
#include "meta/book/book_screen.h"
#include "platform/format.h"

namespace Pawlind {

using namespace theme;

namespace {

constexpr Vec2 kListAt{0, 30};
constexpr Vec2 kListSize{1030, 1440};
constexpr float kHintHeight = 110;

// Adds a tab to the footer, and returns its panel.
Node& AddTab(const Page& page, Node& footer, BookScreen::View& view, const std::string& label,
             const std::string& icon) {
    const std::string name = platform::ToLower(label);
    // The holder grows when the tab is chosen; the button has its own scale for presses.
    Node& holder = footer.AddChild(name + "_holder", {(static_cast<float>(view.tabs.size()) - 1) * 336, -6});
    UIButton& button = AddPictureButton(holder, name + "_tab", {}, "ui/tab_off", {280, 124});
    engine::Image& picture = AddIcon(button.GetNode(), "icon", {-88, 4}, icon, 76);
    engine::Text& text =
        AddLabel(button.GetNode(), "label", {40, 4}, label, {.style = Number, .size = {170, 0}});
    // Pushed last, since the holder's place counts the tabs already there: 0, 1 and 2 give an x of
    // -336, 0 and 336. The panel starts hidden until BookScreen chooses a tab.
    view.tabs.push_back({button, picture, text, AddLayer(page.body, name).SetActive(false)});
    return *view.tabs.back().panel;
}

BookScreen::Tip AddTip(Node& root, std::string name, Vec2 size) {
    Node& tip = AddPicture(root, std::move(name), {}, "ui/toast", size).GetNode();
    // A tooltip opens at the picture being held, so it lets the pointer through.
    tip.SetIgnoresPointer(true).SetActive(false);
    return {tip, AddLabel(tip, "text", {0, 4}, "",
                          {.style = Number, .size = size - Vec2{50, 40}, .fontSize = 34, .outline = kNight})};
}

}  // namespace

BookScreen& BuildBookScreen(Node& screens) {
    const Page page = AddPage(screens, "collection", {.title = "Collection"});
    page.root.SetActive(false);
    BookScreen::View view{.close = page.back};
    view.gems = AddCounter(page.header, "gems", {380, 4}, {.icon = "icons/gem", .width = 260}).amount;

    Node& footer = AddPicture(page.root, "footer", {0, -840}, "ui/footer", {1080, 240}).GetNode();
    view.cats =
        AddScrollList(AddTab(page, footer, view, "Cats", "icons/cat"), "list", kListAt, {.size = kListSize});
    // The enemies' list makes room below for a word on their icons, which tell only while held.
    Node& enemies = AddTab(page, footer, view, "Enemies", "icons/enemy");
    // Moving up by half of what the height loses keeps the top edge level with the cats' list: 30
    // + 1440 / 2 and 85 + 1330 / 2 are both 750.
    view.enemies =
        AddScrollList(enemies, "list", kListAt + Vec2{0, kHintHeight / 2},
                      {.size = kListSize - Vec2{0, kHintHeight}, .columns = BookScreen::kEnemyColumns});
    AddLabel(AddWell(enemies, "hint", {0, kListAt.y - kListSize.y / 2 + kHintHeight / 2 - 6}, {880, 96}),
             "text", {}, "Hold an icon for rewards, health and skill", {.style = Caption});
    // Must stay the third tab, as BookScreen's kHeroTab is 2.
    BuildBookHeroPanel(AddTab(page, footer, view, "Heroes", "icons/crown"));

    // One tooltip of each kind serves all the enemies, so they hang from the page and not from a
    // card.
    view.rewardTip = AddRewardTooltip(page.root, "reward_tip", {}, view.rewards);
    view.healthTip = AddTip(page.root, "health_tip", {380, 130});
    view.skillTip = AddTip(page.root, "skill_tip", {430, 230});
    return page.root.Add<BookScreen>(view);
}

}  // namespace Pawlind
