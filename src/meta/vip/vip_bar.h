#pragma once

#include "core/theme/meters.h"

namespace Pawlind {

/// The way from the player's VIP tier to the next.
class VipBar : public engine::Behaviour {
public:
    struct View {
        engine::Ref<theme::ProgressBar> bar;
        engine::Ref<engine::Text> minText;
        engine::Ref<engine::Text> nextText;
    };

    explicit VipBar(View view) : _view(std::move(view)) {}

    void Refresh() const;

    void OnShow() override { Refresh(); }

private:
    View _view;
};

/// A bar between the names of the two tiers, `width` in all.
VipBar& AddVipBar(engine::Node& parent, engine::Vec2 at, float width);

}  // namespace Pawlind
