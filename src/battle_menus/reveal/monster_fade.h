#pragma once

#include "battle/data/records.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Figure;
class Image;
class Text;
}  // namespace engine

namespace battle {

/// A card of the reveal: a beast with its medals, or the icon of any other reward.
class MonsterFade : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Image> face;
        /// Holds the portrait, the medal and `amountTxt`.
        engine::Ref<engine::Node> animPart;
        engine::Ref<engine::Figure> skeletonGraphic;
        engine::Ref<engine::Text> amountTxt;
        /// Holds `img` and `amountTxt2`.
        engine::Ref<engine::Node> iconPart;
        engine::Ref<engine::Image> img;
        engine::Ref<engine::Text> amountTxt2;
    };

    explicit MonsterFade(View view) : _view(std::move(view)) {}

    /// The amount is in its short form unless `fullDigits`.
    void SetUp(const RewardModel& rewardModel, bool fullDigits = false) const;
    engine::Figure& Portrait() const { return *_view.skeletonGraphic; }

private:
    View _view;
};

}  // namespace battle
