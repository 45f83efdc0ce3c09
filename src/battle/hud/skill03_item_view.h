#pragma once

#include "core/theme/ui_button.h"
#include "engine/scene/template.h"

namespace battle {

class BeastBase;

/// The button of one beast's ultimate. It counts down when it appears and after each use.
class Skill03ItemView : public engine::Behaviour {
public:
    struct View {
        engine::Ref<Pawlind::UIButton> button;
        engine::Ref<engine::Image> skillImg;
        engine::Ref<engine::Image> beastImg;
        engine::Ref<engine::Image> processCircleImg;
        engine::Ref<engine::Text> timeTxt;
        engine::Ref<engine::Node> readyGlow;
    };

    static constexpr float kSize = 150;

    explicit Skill03ItemView(View view) : _view(std::move(view)) {}

    static engine::Template Pref();

    void SetUp(BeastBase& beast);
    const BeastBase* Beast() const { return _beast.Get(); }
    /// Whether a click would fire it now.
    bool IsReady() const;
    void OnClick();

    void OnAttach() override;

private:
    engine::Routine CountDownIE();
    void ShowSecondsLeft(int left) const;

    View _view;
    engine::Ref<BeastBase> _beast;
    int _countDown = 0;
};

}  // namespace battle
