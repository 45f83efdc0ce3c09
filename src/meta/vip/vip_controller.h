#pragma once

#include "core/screens/base_screen.h"
#include "core/tables/shop_tables.h"
#include "core/theme/ui_button.h"

namespace Pawlind {

struct HudView;

/// One tier's page of the VIP screen, on which its one-time reward is claimed.
class VipBenefitItem : public engine::Behaviour {
public:
    struct View {
        engine::Ref<UIButton> claim;
        engine::Ref<engine::Animator> pulse;
    };

    VipBenefitItem(View view, const VipConfig& config) : _view(std::move(view)), _config(&config) {}

    void OnCreate() override;
    void OnShow() override;

private:
    void Claim();

    View _view;
    const VipConfig* _config;
};

/// The VIP screen: the player's tier, and a page for each tier but the first.
class VipController : public BaseScreen {
public:
    struct View {
        engine::Ref<engine::Text> currentVipText;
        engine::Ref<engine::Text> benefitText;
        engine::Ref<UIButton> prev;
        engine::Ref<UIButton> next;
        engine::Ref<UIButton> close;
        /// Holds the pages side by side.
        engine::Ref<engine::Node> scroll;
    };

    static constexpr float kItemWidth = 900;

    explicit VipController(View view) : BaseScreen(SCREEN::VIP), _view(std::move(view)) {}

    void Show();

    void OnCreate() override;
    void OnShow() override { Show(); }

private:
    void TurnBy(int pages);
    void DoScroll();
    engine::Vec2 ScrollPosition() const { return {-kItemWidth * static_cast<float>(_scrollIndex), 0}; }

    View _view;
    int _scrollIndex = 0;
    bool _canClickScroll = true;
    engine::Tween _turn;
};

/// The screen, and its opener in the HUD's drawer.
VipController& BuildVipScreen(engine::Node& screens, const HudView& hud);

}  // namespace Pawlind
