#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace engine {
class Text;
}

namespace Pawlind {

/// Dims everything, screens included, but for one control, and lays a hand and a button of its own over
/// that control, so that a lesson decides what the tap does.
class Spotlight : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Node> hand;
        engine::Ref<engine::Node> bubble;
        engine::Ref<engine::Node> tail;
        engine::Ref<engine::Text> caption;
    };

    explicit Spotlight(View view) : _view(std::move(view)) {}

    /// Shows the spotlight on `target`; `action` runs at the first tap. With no target it stays where it is.
    /// The bubble keeps to the canvas, or to the contents of the panel `within`, clear of the words there.
    void PointAt(engine::Node* target, const std::string& caption, std::function<void()> action,
                 const engine::Node* within = nullptr);
    void Hide() const { GetNode().SetActive(false); }

    void OnCreate() override;
    void OnLateFrame() override;
    void OnHide() override { Lift(nullptr); }

private:
    void Lift(engine::Node* target);

    View _view;
    engine::Ref<engine::Node> _target;
    engine::Ref<const engine::Node> _within;
    std::function<void()> _action;
};

/// Hidden at first. Its button is named "spot".
Spotlight& BuildSpotlight(engine::Node& parent);

}  // namespace Pawlind
