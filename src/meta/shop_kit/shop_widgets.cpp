#include "meta/shop_kit/shop_widgets.h"

#include "core/economy/utils.h"
#include "core/theme/theme.h"
#include "merge/board/cat_figure.h"
#include "merge/hud/ui_manager.h"

namespace Pawlind::theme {
namespace {

constexpr float kTileGap = 14;

// Shows a balance for as long as it is on screen.
class BalanceLabel : public engine::Behaviour {
public:
    BalanceLabel(engine::Text& label, Currency currency) : _label(label), _currency(currency) {}

    void OnShow() override { OnLateFrame(); }
    void OnLateFrame() override { _label->SetText(Balance()); }

private:
    std::string Balance() const {
        if (_currency == Currency::Soul) return UIManager::Instance()->View().soul->GetText();
        return std::to_string(_currency == Currency::Gems ? Utils::GetCurrentRubyMoney() : Utils::GetStar());
    }

    engine::Ref<engine::Text> _label;
    Currency _currency;
};

}  // namespace

void AddBalance(Node& parent, Vec2 at, Currency currency, float width) {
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
    return (kShopItemWidth + kTileGap) / static_cast<float>(count) - kTileGap;
}

Node& AddShowcase(Node& parent, std::string name, Vec2 at, Vec2 size, Tone color) {
    Node& card = AddCard(parent, std::move(name), at, size, color);
    Node& window = card.AddChild("window", {0, 4}, size - Vec2{24, 36}).SetClipsChildren(true);
    AddRays(window, "rays", {}, std::max(size.x, size.y) * 1.15F, kWhite.WithAlpha(0.6F));
    return card;
}

void AddShopCat(Node& parent, std::string name, Vec2 at, int id, const std::string& animation, float scale) {
    engine::Figure& cat = AddCatFigure(parent, std::move(name), at, scale);
    DressAs(cat, id);
    cat.SetAnimation(0, animation, true);
}

PrizePopup AddPrizePopup(Node& parent, const std::string& title, const std::string& showState) {
    const Popup popup = AddPopup(parent, "prize",
                                 {.size = {860, 900},
                                  .title = title,
                                  .color = Honey,
                                  .closeButton = false,
                                  .showState = showState,
                                  .at = {0, -80}});
    Node& root = popup.root.SetActive(false);
    AddLabel(root, "hint", {0, -600}, "Tap to continue", {.style = Number});
    AddTapArea(root, "dismiss").clicked.Connect(root, [&root] { root.SetActive(false); });
    return {root, AddShowcase(popup.panel, "stage", {0, 120}, {740, 420}, Plum),
            AddLabel(popup.panel, "name", {0, -165}, "", {.style = Title, .size = {740, 0}, .color = kHoney}),
            AddLabel(popup.panel, "detail", {0, -300}, "", {.style = Heading, .size = {740, 160}})};
}

}  // namespace Pawlind::theme
