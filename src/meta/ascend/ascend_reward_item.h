#pragma once

#include <string>

#include "engine/ui/pointer.h"
#include "meta/ascend/ascend_rules.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Pawlind {

/// Two sunbursts that turn against each other behind a prize.
struct PrizeLights {
    engine::Ref<engine::Node> ImgLight;
    engine::Ref<engine::Node> ImgLight2;

    /// One frame's turn.
    void Turn() const;
};

/// One cell of the ascend wheel. It tells its prize while it is pressed.
class AscendRewardItem : public engine::PointerHandler {
public:
    struct View {
        PrizeLights lights;
        engine::Ref<engine::Node> ImgSelected;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> TxtSl;
    };

    explicit AscendRewardItem(View view) : _view(std::move(view)) {}

    void SetPrize(const AscendRules::WheelPrize& prize);
    void SetDescription(std::string des) { _myDes = std::move(des); }
    void OnClickShowTooltip() { showToolTip.Emit(_myDes); }
    void OnClickCloseTooltip() { hideTooltip.Emit(); }

    /// Both from 0 to 1.
    void Light(float lights, float frame) const;
    void ResetState();
    /// The winning cell: its frame blinks and its lights turn.
    void SetSelected();

    engine::Signal<const std::string&> showToolTip;
    engine::Signal<> hideTooltip;

    void OnFrame() override;
    void OnPointerDown(const engine::Pointer&) override { OnClickShowTooltip(); }
    void OnPointerUp(const engine::Pointer&) override { OnClickCloseTooltip(); }

private:
    engine::Routine Blink();

    View _view;
    std::string _myDes;
    bool _isSelected = false;
};

}  // namespace Pawlind
