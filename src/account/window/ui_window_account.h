#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"

namespace account {

// The window in which the player logs in or registers.
class UIWindowAccount : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Node> panel;
        engine::Ref<engine::InputField> InputEmail;
        engine::Ref<engine::InputField> InputPasswd;
        engine::Ref<engine::Node> SignGroup;
        engine::Ref<engine::Node> LoginGroup;
        // These two send the registration and the login.
        engine::Ref<engine::Button> BtnSignUp;
        engine::Ref<engine::Button> BtnConfirm;
        // These two switch to the login form and to the registration form.
        engine::Ref<engine::Button> BtnLogin;
        engine::Ref<engine::Button> BtnCreat;
        engine::Ref<engine::Text> addressText;
        engine::Ref<engine::Text> emailText;
    };

    explicit UIWindowAccount(View view) : _view(std::move(view)) {}

    // Whether it looks like name@host.domain.
    static bool CheckUserData(std::string_view email);

    void OpenPanel() { _view.panel->SetActive(true); }
    void CloseOnclick() { _view.panel->SetActive(false); }
    void BtnSignUpOnclick() { ShowForm(true); }
    void BtnLoginOnclick() { ShowForm(false); }
    void SignUpByServiceOnclick();
    void LoginByServiceOnclick();
    void LogAccountSuccess();

    void OnLinkClicked(int linkTypeIndex);
    void PrivacyPolicyOnclick();
    void UserProtocolOnclick();
    void RefundPolicyOnclick();

    void OnFirstFrame() override;
    void OnShow() override;
    void OnHide() override;

private:
    void ShowForm(bool signUp);
    // Says what is wrong with the form, if anything.
    bool FormIsComplete() const;
    std::function<void()> OnSuccess();

    View _view;
    engine::Ref<engine::Toggle> _toggleAgree;
};

UIWindowAccount& BuildAccountWindow(engine::Node& parent);

}  // namespace account
