#pragma once

#include <functional>
#include <vector>

#include "battle/data/records.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/signal.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace Pawlind {
class UIButton;
namespace theme {
class Tabs;
}
}  // namespace Pawlind

namespace battle {

class BeastInfoHomePanel;
class BuyDialog;
class ConfirmDialog;
class FortuneChestPanel;
class PanelReceive2;
class ShopCard;

namespace ShopRules {
struct Purchase;
}

/// What the shop and its fortune chest open over themselves.
struct ShopOverlays {
    engine::Ref<BeastInfoHomePanel> beastInfoHomePanel;
    engine::Ref<BuyDialog> buyDialog;
    engine::Ref<ConfirmDialog> confirmDialog;
    engine::Ref<PanelReceive2> panelReceive2;

    /// Asks before `buy` runs.
    void Offer(const ChestModel& offer, std::function<void()> buy) const;
    /// Shows the refusal, the reveal or the summoned beast.
    void Report(const ShopRules::Purchase& purchase) const;
    /// Opens the detail panel on a beast, owned or not, with others to page through.
    void ShowBeastInfo(BeastId beastId, const std::vector<BeastId>& among) const;
};

/// The battle shop: a tab of chests, and a tab of medal packs and sweep tickets.
class ShopPanel : public engine::Behaviour {
public:
    struct View {
        engine::Ref<Pawlind::theme::Tabs> tabs;
        engine::Ref<engine::ScrollView> list;
        engine::Ref<engine::Text> curGemTxt;
        /// The tile tickets.
        engine::Ref<engine::Text> curCarrotTxt;
        engine::Ref<Pawlind::UIButton> closeBtn;
        engine::Ref<FortuneChestPanel> fortuneChestPanel;
        ShopOverlays overlays;
    };

    explicit ShopPanel(View view) : _view(std::move(view)) {}

    const View& Widgets() const { return _view; }
    /// Shows the chest tab or the item tab, whose cards come a moment later.
    void Refresh(bool chest);
    /// Presses the buy button of the card at that index, if there is one.
    void TutorialBuy(int child);
    void Close();

    /// The premium chest's buy button, while that card is there.
    engine::Ref<Pawlind::UIButton> premeiumChestBtn;
    engine::Signal<> closed;

    void OnCreate() override;
    void OnShow() override;

private:
    void GemChange() const;
    void TileTicketChange() const;
    void RefreshChest();
    void RefreshItem();
    void BuildTab(const std::vector<ChestModel>& offers);
    void AddCard(const ChestModel& offer);
    std::vector<ShopCard*> Cards() const;
    void OnBuy(ShopCard& card);
    void Buy(ShopCard& card) const;
    void DisableDearPacks(const ShopCard* spared = nullptr) const;
    void BeastEvolve(BeastId beastId) const;
    // No card shows a level.
    void BeastLvlUp() const {}

    View _view;
    bool _onChestScrollView = true;
    engine::RoutineHandle _dayRoutine;
};

/// Starts hidden, and brings its fortune chest.
ShopPanel& BuildShopPanel(engine::Node& parent, const ShopOverlays& overlays);

}  // namespace battle
