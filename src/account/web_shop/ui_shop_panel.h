#pragma once

#include "engine/scene/node.h"
#include "engine/ui/toggle.h"

namespace account {

// The shop's two tabs. It collects gems bought on the web when it opens and saves when it closes.
class UIShopPanel : public engine::Behaviour {
public:
    struct View {
        // Optional: shown while the panel is open.
        engine::Ref<engine::Node> blockGo;
        engine::Ref<engine::Node> toggleGroup;
        engine::Ref<engine::Node> propsSv;
        engine::Ref<engine::Node> coinSv;
    };

    static constexpr const char* kPropsToggle = "ToggleProps";

    explicit UIShopPanel(View view) : _view(std::move(view)) {}

    void ToggleValueChanged(const engine::Toggle& toggle);
    void GetShopInfo();

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    View _view;
};

// Hides its node where the web shop is not offered.
class ShopIsHide : public engine::Behaviour {
public:
    void OnFirstFrame() override;
};

}  // namespace account
