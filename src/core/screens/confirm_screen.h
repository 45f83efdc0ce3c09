#pragma once

#include <cstdint>
#include <string>

#include "core/screens/base_screen.h"
#include "core/theme/ui_button.h"
#include "engine/ui/toggle.h"

namespace Pawlind {

// The dialog over all screens, with one face for a question and one for a notice. It only shows and
// reports; the screen manager decides what the answers mean.
class ConfirmScreen : public BaseScreen {
public:
    struct View {
        engine::Ref<engine::Node> question;
        engine::Ref<engine::Text> questionText;
        engine::Ref<engine::Toggle> dontAskAgain;
        engine::Ref<UIButton> ok;
        engine::Ref<UIButton> cancel;
        engine::Ref<engine::Node> notice;
        engine::Ref<engine::Text> noticeText;
        engine::Ref<UIButton> noticeOk;
    };

    explicit ConfirmScreen(View view) : BaseScreen(SCREEN::CONFIRM), _view(std::move(view)) {}

    void ShowQuestion(const std::string& message);
    void ShowNotice(const std::string& message);
    void Hide();

    engine::Signal<> accepted;
    engine::Signal<> cancelled;
    engine::Signal<bool> dontAskAgainChanged;

    void OnCreate() override;

private:
    // Shows `face` and, when it answers the one just closed, keeps the backdrop dark throughout.
    void ShowFace(engine::Node& face);

    View _view;
    std::int64_t _hiddenInStep = -1;
};

ConfirmScreen& BuildConfirmScreen(engine::Node& screens);

}  // namespace Pawlind
