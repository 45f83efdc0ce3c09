#pragma once

#include <functional>
#include <string>

#include "battle/data/enums.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The small dialogs of the battle menus. Whoever shows a question hides it again, in its answers.
namespace battle {

/// A title and a text.
struct DialogTexts {
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> desTxt;

    void Write(const std::string& title, const std::string& des) const;
};

/// A dialog with a yes and a no button. Either answer may be left empty.
class QuestionDialog : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    void Yes();
    void No();

protected:
    void SetAnswers(Action yesAction, Action noAction);

private:
    Action _yesAction;
    Action _noAction;
};

/// Asks whether to pay a price.
class BuyDialog : public QuestionDialog {
public:
    struct View {
        DialogTexts texts;
        engine::Ref<engine::Text> priceValueTxt;
        engine::Ref<engine::Image> currencyIcon;
    };

    explicit BuyDialog(View view) : _view(std::move(view)) {}

    void SetUp(const std::string& title, const std::string& des, const std::string& price, Action yesAction,
               Action noAction, CurrencyType currencyType);
    /// Shows the dialog with answers that both hide it; yes then runs `buy`.
    void Offer(const std::string& title, const std::string& des, int price, CurrencyType currencyType,
               Action buy);
    void OfferTeam(int gems, Action buy);

private:
    View _view;
};

/// Offers play tickets to a player who has none left.
class BuyCurrencyDialog : public QuestionDialog {
public:
    explicit BuyCurrencyDialog(DialogTexts texts) : _texts(std::move(texts)) {}

    /// `purchaseAmount` is the number of refills bought today.
    void Setup(CurrencyType type, int price, int amount, int purchaseAmount, Action yesAction,
               Action noAction);

private:
    DialogTexts _texts;
};

/// A notice, which its own button closes.
class ConfirmDialog : public engine::Behaviour {
public:
    explicit ConfirmDialog(DialogTexts texts) : _texts(std::move(texts)) {}

    void SetUp(const std::string& title, const std::string& des) const { _texts.Write(title, des); }
    /// Sets it up and shows it.
    void Show(const std::string& title, const std::string& des) const;
    /// The refusal of a price, in any currency.
    void ShowOutOfGem() const;

private:
    DialogTexts _texts;
};

/// All three start hidden.
BuyDialog& BuildBuyDialog(engine::Node& parent);
BuyCurrencyDialog& BuildBuyCurrencyDialog(engine::Node& parent);
ConfirmDialog& BuildConfirmDialog(engine::Node& parent);

}  // namespace battle
