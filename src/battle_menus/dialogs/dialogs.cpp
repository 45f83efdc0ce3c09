/*
 * Fills the small dialogs and runs their answers. A QuestionDialog holds one pair of answers at a
 * time: setting it up replaces both, and Yes or No runs the matching one. SetUp and Setup write
 * the contents without showing the dialog, while Offer and Show also switch it on. Offer is the
 * one that supplies answers which hide the dialog again.
 */
#include "battle_menus/dialogs/dialogs.h"

#include "battle/common/helper.h"
#include "battle_menus/common/menu_art.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/scene/node.h"
#include "platform/format.h"

namespace battle {

void DialogTexts::Write(const std::string& title, const std::string& des) const {
    titleTxt->SetText(title);
    desTxt->SetText(des);
}

// An answer runs from a copy, since it may well ask the next question.
void QuestionDialog::Yes() {
    if (const Action action = _yesAction) action();
}

void QuestionDialog::No() {
    if (const Action action = _noAction) action();
}

void QuestionDialog::SetAnswers(Action yesAction, Action noAction) {
    _yesAction = std::move(yesAction);
    _noAction = std::move(noAction);
}

void BuyDialog::SetUp(const std::string& title, const std::string& des, const std::string& price,
                      Action yesAction, Action noAction, CurrencyType currencyType) {
    SetAnswers(std::move(yesAction), std::move(noAction));
    _view.texts.Write(title, des);
    _view.priceValueTxt->SetText(price);
    _view.currencyIcon->SetPicture(CurrencyIcon(currencyType));
}

void BuyDialog::Offer(const std::string& title, const std::string& des, int price, CurrencyType currencyType,
                      Action buy) {
    const auto hide = [this] { GetNode().SetActive(false); };
    // Hides before buying, so that if the purchase opens this same dialog for another offer, that
    // offer stays up. Unlike the answers in Yes and No, buy is called unchecked and must not be
    // empty.
    const auto accept = [hide, buy = std::move(buy)] {
        hide();
        buy();
    };
    SetUp(title, des, Helper::FormatNumber(price), accept, hide, currencyType);
    GetNode().SetActive(true);
}

void BuyDialog::OfferTeam(int gems, Action buy) {
    Offer("Buy Team", "Do you want to buy this slot team?", gems, CurrencyType::Gem, std::move(buy));
}

void BuyCurrencyDialog::Setup(CurrencyType type, int price, int amount, int purchaseAmount, Action yesAction,
                              Action noAction) {
    // The answers are replaced before the type is looked at, so they change even when the texts
    // are left blank.
    SetAnswers(std::move(yesAction), std::move(noAction));
    if (type != CurrencyType::PlayAmount) return _texts.Write("", "");
    const std::string times = MenuText(purchaseAmount > 0 ? "times" : "time");
    _texts.Write(MenuText("OutOfPlayAmount"),
                 platform::Format(MenuText("OutOfPlayAmountDes"), amount, price, purchaseAmount, times));
}

void ConfirmDialog::Show(const std::string& title, const std::string& des) const {
    SetUp(title, des);
    GetNode().SetActive(true);
}

void ConfirmDialog::ShowOutOfGem() const {
    Show("Out Of Gem", "You are not enough currency to use");
}

}  // namespace battle
