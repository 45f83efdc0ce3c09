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
    engine::Ref<engine::Node> first;
    engine::Ref<engine::Node> second;

    /// One frame's turn.
    void Turn() const;
};

/// One cell of the ascend wheel. It tells its prize while it is pressed.
class AscendRewardItem : public engine::PressArea {
public:
    struct View {
        PrizeLights lights;
        engine::Ref<engine::Node> frame;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> amount;
    };

    explicit AscendRewardItem(View view) : _view(std::move(view)) {}

    void SetPrize(const AscendRules::WheelPrize& prize);
    const std::string& Description() const { return _myDes; }

    /// Both from 0 to 1.
    void Light(float lights, float frame) const;
    void ResetState();
    /// The winning cell: its frame blinks and its lights turn.
    void SetSelected();

    void OnFrame() override;

private:
    engine::Routine Blink();

    View _view;
    std::string _myDes;
    bool _isSelected = false;
};

}  // namespace Pawlind
