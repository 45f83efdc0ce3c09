/*
 * Supplies pieces for the shops' pages: a balance counter, and the headings, shelves and tile
 * widths of a list. AddBalance builds a counter and puts a BalanceLabel on it, which rewrites the
 * number every frame, so a purchase need not tell the counter. The list pieces share
 * kShopItemWidth, and ShelfTileWidth uses the gap that AddListShelf sets.
 */
#include "meta/shop_kit/shop_widgets.h"

#include "core/economy/utils.h"
#include "core/theme/theme.h"
#include "merge/hud/ui_manager.h"

namespace Pawlind::theme {
namespace {

constexpr float kTileGap = 14;

// Shows a balance for as long as it is on screen.
class BalanceLabel : public engine::Behaviour {
public:
    BalanceLabel(engine::Text& label, Currency currency) : _label(label), _currency(currency) {}

    // Writes the balance at once, so that a reopened page does not begin with an old number.
    void OnShow() override { OnLateFrame(); }
    void OnLateFrame() override { _label->SetText(Balance()); }

private:
    std::string Balance() const {
        // Soul is copied as text from the HUD, so both show it in the same form.
        if (_currency == Currency::Soul) return UIManager::Instance()->View().soul->GetText();
        return std::to_string(_currency == Currency::Gems ? Utils::GetCurrentRubyMoney() : Utils::GetStar());
    }

    engine::Ref<engine::Text> _label;
    Currency _currency;
};

}  // namespace

void AddBalance(Node& parent, Vec2 at, Currency currency, float width) {
    // The name becomes the node's name as well as choosing the picture beside it.
    const auto [name, icon] = currency == Currency::Soul   ? std::pair{"soul", "icons/soul"}
                              : currency == Currency::Gems ? std::pair{"gems", "icons/gem"}
                                                           : std::pair{"stars", "icons/star"};
    const Counter counter = AddCounter(parent, name, at, {.icon = icon, .width = width});
    counter.root.Add<BalanceLabel>(counter.amount, currency);
}

Node& AddListHeading(Node& list, std::string name, const std::string& title, Tone color) {
    Node& heading = list.AddChild(std::move(name), {}, {kShopItemWidth, 124});
    AddRibbon(heading, "ribbon", {0, -10}, title, 720, color);
    return heading;
}

Node& AddListShelf(Node& list, std::string name, float height) {
    return AddRow(list.AddChild(std::move(name), {}, {kShopItemWidth, height}), "tiles", {}, kTileGap);
}

float ShelfTileWidth(int count) {
    // A row of n tiles has n - 1 gaps, so one gap is added before dividing and taken off each
    // tile. For 3 tiles: 1014 / 3 - 14 = 324, and 3 * 324 + 2 * 14 = 1000. `count` must not be 0.
    return (kShopItemWidth + kTileGap) / static_cast<float>(count) - kTileGap;
}

}  // namespace Pawlind::theme
