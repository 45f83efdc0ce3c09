/*
 * Draws shop offers onto reusable cards. SetUp stores the model and draws what the cards have in
 * common, then calls the virtual DrawDetails, which adds the parts of its kind and may overwrite
 * what SetUp has just drawn. This order has to stay, or the common values would replace the
 * special ones.
 */
#include "battle_menus/shop/shop_cards.h"

#include "battle_menus/beasts/beast_growth.h"
#include "battle_menus/common/medal_bar.h"
#include "battle_menus/common/menu_art.h"
#include "battle_menus/shop/shop_datas.h"
#include "battle_menus/shop/shop_rules.h"
#include "core/defs/enum_names.h"
#include "core/theme/ui_button.h"
#include "engine/figure/figure.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/scene/node.h"

namespace battle {

namespace theme = Pawlind::theme;

void ShopCard::SetUp(ChestModel model) {
    _model = std::move(model);
    _basics.icon->SetPicture(_model.icon);
    _basics.titleTxt->SetText(_model.name);
    // The text's parent is the badge, so a pack of one shows no badge at all.
    _basics.amountTxt->SetText(std::to_string(_model.quantity))
        .GetNode()
        .Parent()
        ->SetActive(_model.quantity > 1);
    _basics.instockTxt->SetText(fmt::format("Instock:{}/{}", _model.curStock, _model.maxStock));
    BuyButton().SetLabel(std::to_string(_model.price));
    BuyButton().SetTone(_model.currencyType == CurrencyType::Gem ? theme::Sky : theme::Leaf);
    // The icon is switched on again because a card that last showed a free chest has it hidden.
    BuyButton().Icon().SetPicture(CurrencyIcon(_model.currencyType)).GetNode().SetActive(true);
    DrawDetails();
}

void ChestItemView::DrawDetails() const {
    const ChestModel& model = Model();
    // Replaces the price from SetUp: with 2 free openings the button reads "Open(2)" and has no
    // currency icon.
    if (model.freeAmount > 0) {
        BuyButton().SetLabel(fmt::format("Open({})", model.freeAmount));
        BuyButton().SetTone(theme::Honey);
        BuyButton().Icon().GetNode().SetActive(false);
    }
    _view.desTxt->SetText(model.des);
    BasicWidgets().instockTxt->GetNode().SetActive(model.maxStock > 0);
    // Plain chest cards have no figures and skip this loop. Figures without a beast in the model
    // are hidden.
    for (std::size_t i = 0; i < _view.beastFigures.size(); ++i) {
        _view.beastFigures[i]->GetNode().SetActive(i < model.beastIds.size());
        if (i < model.beastIds.size()) ShowBeastFigure(*_view.beastFigures[i], model.beastIds[i]);
    }
}

engine::Routine ChestItemView::RunAnim() {
    co_await engine::Seconds(1);
}

int ShopItemView::GetNeedMedalNextStar(int star) {
    // StarPrice has no value when there is no further star to buy; the large number still gives
    // the progress bar a goal.
    return BeastGrowth::StarPrice(star).value_or(100'000);
}

void ShopItemView::DrawDetails() const {
    // Overwrites the bare number from SetUp, so 20 becomes "20x".
    BasicWidgets().amountTxt->SetText(fmt::format("{}x", Model().quantity));
    const auto beastId = BeastOfPack(ItemKind(Model()));
    if (!beastId) return;
    // A beast the player does not own gives a blank record, so the card can be drawn for it too.
    const BeastRecord record = BeastGrowth::OwnedOrBlank(*beastId);
    const BeastTemplate& beast = TemplateOf(*beastId);
    _view.iconBtn->Face().SetPicture(theme::Art("card", ElementTone(beast.element)));
    _view.starRect->SetActive(record->curStar > 0);
    _view.starAmountTxt->SetText(std::to_string(record->curStar));
    if (!ShopRules::GrantsSomething(Model())) BuyButton().SetInteractable(false);
    ShowMedalProgress(*_view.process, record->curMedal, GetNeedMedalNextStar(record->curStar),
                      record->curStar);
    // Here -1 marks a pack without a stock limit, whereas chest cards hide the line for 0 as well.
    BasicWidgets().instockTxt->GetNode().SetActive(Model().maxStock != -1);
    _view.rarity->SetText(Pawlind::EnumName(beast.rarity)).SetColor(RarityColor(beast.rarity));
}

}  // namespace battle
