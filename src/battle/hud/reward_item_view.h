#pragma once

#include "battle/data/records.h"
#include "core/theme/palette.h"
#include "engine/scene/template.h"

namespace battle {

/// A card with one reward on it.
class RewardItemView : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> amount;
        engine::Ref<engine::Node> medalImg;  // Marks the medals of a beast.
    };

    static constexpr engine::Vec2 kSize{170, 170};

    explicit RewardItemView(View view) : _view(std::move(view)) {}

    /// The card's template, for the pool.
    static engine::Template Pref();
    /// Replaces the children of `container` by a pooled card for each reward.
    static void Fill(engine::Node& container, const std::vector<RewardModel>& rewards);

    void SetUp(const RewardModel& rewardModel) const;

private:
    View _view;
};

}  // namespace battle
