#pragma once

#include "core/defs/enum_define.h"
#include "core/theme/ui_button.h"

namespace Pawlind {

struct HudView;

/// A button beside the enemy that gives a five-minute boost for a video and a few gems. It is locked for as
/// long as that boost runs, however it was started.
class BoostAds : public engine::Behaviour {
public:
    struct View {
        engine::Ref<UIButton> buyByAds;
        engine::Ref<engine::Node> price;
        /// Draws the eye until the boost has first run.
        engine::Ref<engine::Node> noticeAds;
    };

    BoostAds(View view, BOOST boost) : _view(std::move(view)), _boostType(boost) {}

    void OnClickBuyByAds();
    /// Locks the button while its boost runs.
    void UpdateStatus() const;

    void OnCreate() override;
    void OnLateFrame() override { UpdateStatus(); }

private:
    View _view;
    BOOST _boostType;
};

/// The buttons, in the HUD's left column.
void BuildBoostButtons(const HudView& hud);

}  // namespace Pawlind
