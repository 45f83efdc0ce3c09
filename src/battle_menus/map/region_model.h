/*
 * Declares the handle through which the map restyles a region after BuildRegion has laid it out.
 */
#pragma once

#include <string>

#include "core/theme/ui_button.h"
#include "engine/scene/node.h"

namespace battle {

enum class RegionState { Locked, Passed, Current };

/// One island of the map, with its name and its stars.
class RegionModel : public engine::Behaviour {
public:
    // The widgets that Show changes. BuildRegion sets each of these before it hands the view to
    // the model.
    struct View {
        engine::Ref<Pawlind::UIButton> button;
        engine::Ref<engine::Image> island;
        engine::Ref<engine::Image> seal;
        engine::Ref<engine::Node> number;
        engine::Ref<engine::Node> lock;
        engine::Ref<engine::Node> starsGo;
        engine::Ref<engine::Text> starAmountTxt;
    };

    RegionModel(int index, View view) : region(index), _view(std::move(view)) {}

    // Counts from 0, so it is one less than the number on the seal.
    const int region;

    Pawlind::UIButton& Button() const { return *_view.button; }
    void Show(RegionState state, const std::string& stars) const;

private:
    View _view;
};

RegionModel& BuildRegion(engine::Node& parent, int region, engine::Vec2 at);

}  // namespace battle
