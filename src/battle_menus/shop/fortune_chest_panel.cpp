/*
 * Runs the panel of the day's fortune chest. Opening it hides the shop's close button and the
 * portraits, which are filled and shown after a short delay; closing it brings the close button
 * back. Beasts and offer come from ShopRules whenever they are needed, and the panel keeps no
 * copy.
 */
#include "battle_menus/shop/fortune_chest_panel.h"

#include "battle/data/beast_prefs.h"
#include "battle_menus/common/menu_art.h"
#include "battle_menus/shop/shop_rules.h"
#include "core/theme/ui_button.h"
#include "engine/figure/figure.h"
#include "engine/scene/node.h"

namespace battle {
namespace {

constexpr float kPortraitDelay = 0.1f;

}  // namespace

void FortuneChestPanel::OnShow() {
    _view.shopCloseBtn->SetActive(false);
    for (const Portrait& portrait : _view.animRects) portrait.button->GetNode().SetActive(false);
    After(kPortraitDelay, [this] { ShowPortraits(); });
}

void FortuneChestPanel::ShowPortraits() {
    const ChestDraws::DayBeasts beasts = ShopRules::BeastsOfTheDay();
    for (std::size_t i = 0; i < beasts.size(); ++i) {
        const auto& [button, figure] = _view.animRects.at(i);
        button->GetNode().SetActive(true);
        button->SetLabel(BeastName(beasts[i]));
        ShowBeastFigure(*figure, beasts[i]);
        // This runs at each opening, so without the Clear the handlers would pile up and one click
        // would open the detail panel several times.
        button->clicked.Clear();
        button->clicked.Connect(*this, [this, beast = beasts[i]] { ShowBeastInfo(beast); });
    }
}

void FortuneChestPanel::ShowBeastInfo(BeastId beastId) const {
    const ChestDraws::DayBeasts day = ShopRules::BeastsOfTheDay();
    _view.overlays.ShowBeastInfo(beastId, {day.begin(), day.end()});
}

void FortuneChestPanel::OnBuy() {
    _view.overlays.Offer(ShopRules::FortuneOffer(), engine::Owned(*this, [this] {
                             // Fetched again when the callback runs, so the purchase works on the
                             // offer as it stands then and not on the one first shown.
                             ChestModel offer = ShopRules::FortuneOffer();
                             _view.overlays.Report(ShopRules::Buy(offer));
                         }));
}

void FortuneChestPanel::OnClose() {
    GetNode().SetActive(false);
    _view.shopCloseBtn->SetActive(true);
}

}  // namespace battle
