#pragma once

#include <string>

#include "core/theme/palette.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"

namespace Pawlind {

// The game's button: it swells under the pointer, or shows its child "hover" if it has one, sinks when
// pressed, and turns grey while it is not interactable. Listen to `clicked`. Added bare to any node,
// it makes that node a button.
class UIButton : public engine::Button {
public:
    // All of it is optional.
    struct View {
        engine::Ref<engine::Image> face;
        // The kind of art that the face shows in the button's tone; empty for a picture of its own.
        std::string faceKind;
        theme::Tone tone = theme::Leaf;
        engine::Ref<engine::Text> label;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> price;
        // Whether the texts lie on the face, and take their outline from its tone.
        bool labelOnFace = true;
    };

    UIButton() = default;
    explicit UIButton(View view) : _view(std::move(view)) {}

    // These stop the program on a button that was built without that piece.
    engine::Image& Face() const;
    engine::Image& Icon() const;
    engine::Text& Label() const;
    engine::Text& Price() const;
    void SetLabel(const std::string& text) const;
    void SetPrice(const std::string& text) const;

    void SetTone(theme::Tone tone);
    // Sets the scale that it comes back to; otherwise that is the one it was created with.
    void SetRestScale(engine::Vec2 scale);

    void OnAttach() override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnHide() override;
    void OnPointerDown(const engine::Pointer&) override;
    void OnPointerUp(const engine::Pointer&) override;
    void OnPointerEnter(const engine::Pointer&) override;
    void OnPointerExit(const engine::Pointer&) override;

private:
    void ScaleTo(float factor);
    void Settle();
    void RefreshLook() const;

    View _view;
    engine::Ref<engine::Node> _hover;
    engine::Vec2 _restScale{1, 1};
    engine::Vec2 _size;
    // Whether the pointer has taken it off its rest scale.
    bool _displaced = false;
    engine::Tween _scaleTween;
    engine::Tween _hoverTween;
};

}  // namespace Pawlind
