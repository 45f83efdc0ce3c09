#pragma once

#include <string>
#include <vector>

#include "account/client/replies.h"
#include "engine/scene/node.h"
#include "engine/scene/per_game.h"
#include "engine/ui/toggle.h"

namespace engine {
class Text;
}

namespace account {

// Shows the buttons of the payment methods that the backend offers; button i is method i + 1.
struct UIPay_Style {
    void Init(engine::Node& container, const std::vector<engine::Ref<engine::Button>>& buttons);

    engine::Ref<engine::Node> layout;
};

// The pay window: an article, the adult confirmation, and the way to the payment page in the browser.
class UIShopPay : public engine::Behaviour, public engine::Instanced<UIShopPay> {
public:
    struct View {
        engine::Ref<engine::Node> panel;
        engine::Ref<engine::Text> txtPrice;
        engine::Ref<engine::Text> txtCoin;
        engine::Ref<engine::Text> txtCompany;
        engine::Ref<engine::Toggle> toggleAdult;
        std::vector<engine::Ref<engine::Button>> buttons;
        engine::Ref<engine::Node> layoutTr;
    };

    explicit UIShopPay(View view) : _view(std::move(view)) {}

    static void OpenPayWindow(const shopdetail& article);
    void JumpToPayOnClick(int paymentid);
    // Also collects whatever was bought meanwhile.
    void ButtonClose();

    void OnFirstFrame() override { _style.Init(*_view.layoutTr, _view.buttons); }

private:
    View _view;
    shopdetail _shopDetail;
    UIPay_Style _style;
};

}  // namespace account
