#pragma once

#include "core/theme/ui_button.h"
#include "meta/book/book_rules.h"

namespace Pawlind {

struct BeastData;

/// One cat's row in the book.
class BookItemBeast : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Image> background;
        engine::Ref<engine::Figure> cat;
        engine::Ref<engine::Text> level;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> dps;
        engine::Ref<engine::Image> badge;
        engine::Ref<UIButton> purchase;
    };

    explicit BookItemBeast(View view) : _view(std::move(view)) {}

    void Show(const BeastData& cat, const BookRules::Progress& progress);

    /// The price in gems and the cat's id.
    engine::Signal<int, int> purchaseAsked;

    void OnCreate() override;

private:
    View _view;
    int _price = 0;
    int _id = 0;
};

BookItemBeast& AddBookCatRow(engine::Node& list, int index);

}  // namespace Pawlind
