/*
 * Fills one row of the book's cat list from the cat's table entry and the player's progress. Show
 * keeps the id and price that the button's handler emits later, so a press reports whatever was
 * shown last; the buying is left to the listener of purchaseAsked.
 */
#include "meta/book/book_item_beast.h"

#include "core/economy/utils.h"
#include "core/tables/character_tables.h"
#include "engine/figure/figure.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/scene/node.h"

namespace Pawlind {

using BookRules::CatState;

void BookItemBeast::OnCreate() {
    _view.BtnPurchase->clicked.Connect(*this, [this] { purchaseAsked.Emit(_price, _id); });
}

void BookItemBeast::Show(const BeastData& cat, const BookRules::Progress& progress) {
    const CatState state = progress.StateOf(cat.ID);
    const bool known = state != CatState::Unknown;
    _id = cat.ID;
    _price = progress.PriceOf(cat.ID);

    _view.ImgBG->SetPicture(theme::Art("card", known ? theme::Cream : theme::Grey));
    _view.AnimCat->SetSkin(cat.Character.skin)
        .SetSilhouette(!known)
        .SetColor(known ? theme::kWhite : theme::kNight);
    _view.TxtLevel->SetText(std::to_string(cat.Level));
    _view.TxtName->SetText(known ? cat.Name : "???");
    _view.TxtDPS->SetText(Utils::FormatNumber(Utils::GetDameByLevelAndAscend(cat.Level)) +
                          "<color=#FFC51CFF>/second</color>");
    // A cat can be known and still have the lock: one that was seen but is not yet in the shop.
    _view.ImgUpgrade->SetPicture(state == CatState::Buyable ? "ui/tick" : "icons/lock");
    // A price of 0 means not for sale.
    _view.BtnPurchase->GetNode().SetActive(_price > 0);
    _view.BtnPurchase->SetLabel(Utils::FormatNumber(_price));
}

}  // namespace Pawlind
