#pragma once

#include <map>
#include <vector>

#include "core/screens/base_screen.h"
#include "core/theme/ui_button.h"
#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "merge/board/boost_inventory.h"

namespace Pawlind {

class BoostChestItem;
class DailyBoost;

/// The boost shop. It shows what the player holds and sells the boosts on its tiles; the rows look after
/// themselves.
class BoostScreen : public BaseScreen {
public:
    struct View {
        engine::Ref<UIButton> close;
        engine::Ref<engine::ScrollView> list;
        /// Stands over the cards while there are any.
        engine::Ref<engine::Node> ownedHeading;
        std::vector<engine::Ref<BoostChestItem>> chestCards;
        engine::Template dailyCard;
    };

    /// A deal on FEW_MERGE_MEDAL pays this many medals.
    static constexpr int kDealMedals = 200;
    static int DealPrice(BOOST boost);

    explicit BoostScreen(View view) : BaseScreen(SCREEN::BOOST), _view(std::move(view)) {}

    /// Reads the inventory and draws its cards.
    void SetUpBoostChest();
    void ReloadBoostChestItem() const;
    bool CheckIdInListChest(BOOST id) const;
    /// Adds to the inventory, or takes from it, and redraws its cards.
    void UpdateBoostChest(BOOST id, int amount);

    void OnClickClose();
    /// Does nothing: the shop is one list.
    static void OnClickTab(int /*n*/) {}
    /// Buys a featured boost, at its own price.
    static void OnClickBuy3BoostFirst(BOOST boost);
    /// Buys a deal.
    static void OnClickBuy2BoostLast(BOOST boost);

    void OnCreate() override;
    void OnShow() override;
    void OnFrame() override;
    void OnHide() override;

private:
    void ShowDailyCard(EnumDefine::DailyBoost kind);

    View _view;
    std::vector<BoostChestData> _listItemChest;
    std::map<EnumDefine::DailyBoost, engine::Ref<DailyBoost>> _dictDilyBoost;
};

BoostScreen& BuildBoostScreen(engine::Node& screens);

}  // namespace Pawlind
