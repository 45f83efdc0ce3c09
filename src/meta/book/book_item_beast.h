/*
 * Declares a cat row that holds references to its widgets and reports a wish to buy by signal, so
 * it needs to know nothing of the screen that does the selling.
 */
#pragma once

#include "core/theme/ui_button.h"
#include "meta/book/book_rules.h"

namespace Pawlind {

struct BeastData;

/// One cat's row in the book.
class BookItemBeast : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Image> ImgBG;
        engine::Ref<engine::Figure> AnimCat;
        engine::Ref<engine::Text> TxtLevel;
        engine::Ref<engine::Text> TxtName;
        engine::Ref<engine::Text> TxtDPS;
        engine::Ref<engine::Image> ImgUpgrade;
        engine::Ref<UIButton> BtnPurchase;
    };

    explicit BookItemBeast(View view) : _view(std::move(view)) {}

    void Show(const BeastData& cat, const BookRules::Progress& progress);

    /// The price in gems and the cat's id.
    engine::Signal<int, int> purchaseAsked;

    void OnCreate() override;

private:
    View _view;
    // Both are set by Show and read at the moment of the press.
    int _price = 0;
    int _id = 0;
};

BookItemBeast& AddBookCatRow(engine::Node& list, int index);

}  // namespace Pawlind
