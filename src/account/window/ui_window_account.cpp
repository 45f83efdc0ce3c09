/*
 * Drives the account window: it checks the form, sends a registration or login through
 * PlayerDataModel and, on success, closes the window and loads the game. The button handlers are
 * connected in OnShow and taken off in OnHide, while the agreement is set up once on the first
 * frame. Both send buttons share FormIsComplete and OnSuccess, so the two ways in differ just in
 * the request. Clicks on the links in the agreement end in OpenLegalPage.
 */
#include "account/window/ui_window_account.h"

#include "account/link_text/toggle_link.h"
#include "account/player_data_model.h"
#include "account/toast/common_tips.h"
#include "account/window/legal_pages.h"
#include "engine/render/text.h"
#include "engine/scene/scene_manager.h"
#include "platform/log.h"

namespace account {
namespace {

constexpr int kGameBuildPosition = 1;

// Goes down one named node at a time and gives null as soon as a name is missing.
Quenlo::Toggle_Link* FindAgreement(engine::Node& window) {
    engine::Node* node = &window;
    for (const char* name : {"bg", "Account_login_Other", "Toggle_Link"}) {
        node = node->Find(name);
        if (!node) return nullptr;
    }
    return node->Get<Quenlo::Toggle_Link>();
}

}  // namespace

// Accepts one '@' with something before it, no whitespace, and a dot that has text on both sides
// in the domain. This is a check for typing errors and not the full e-mail grammar.
bool UIWindowAccount::CheckUserData(std::string_view email) {
    constexpr auto kNone = std::string_view::npos;
    const std::size_t at = email.find('@');
    if (at == 0 || at == kNone || at != email.rfind('@')) return false;
    if (email.find_first_of(" \t\n\v\f\r") != kNone) return false;
    const std::size_t dot = email.find('.', at + 2);
    return dot != kNone && dot + 1 < email.size();
}

void UIWindowAccount::OnFirstFrame() {
    Quenlo::Toggle_Link* agreement = FindAgreement(GetNode());
    if (!agreement) return;
    // Both phrases must appear in the sentence exactly as written. Their numbers are LinkType
    // values and come back to OnLinkClicked.
    _toggleAgree = agreement->Init("I agree to Terms and Conditions and Privacy Policy.",
                                   engine::Owned(*this, [this](int type) { OnLinkClicked(type); }),
                                   {{"Terms and Conditions", static_cast<int>(LinkType::TermsOfUse)},
                                    {"Privacy Policy", static_cast<int>(LinkType::PrivacyPolicy)}});
}

void UIWindowAccount::OnShow() {
    _view.BtnSignUp->clicked.Connect(*this, &UIWindowAccount::SignUpByServiceOnclick);
    _view.BtnLogin->clicked.Connect(*this, &UIWindowAccount::BtnLoginOnclick);
    _view.BtnConfirm->clicked.Connect(*this, &UIWindowAccount::LoginByServiceOnclick);
    _view.BtnCreat->clicked.Connect(*this, &UIWindowAccount::BtnSignUpOnclick);

    const PlayerDataModel& player = PlayerDataModel::GetInstance();
    // Without a keyring the password is typed at each launch, but the device remembers the e-mail.
    if (_view.InputEmail->GetText().empty()) _view.InputEmail->SetText(player.Email());
    // An empty value leaves the footnote blank instead of showing a bare caption.
    if (!player.EnterpriseAddress().empty()) {
        _view.addressText->SetText("Address\u00a0:\u00a0" + player.EnterpriseAddress());
    }
    if (!player.EnterpriseEmail().empty())
        _view.emailText->SetText("Contact Us : " + player.EnterpriseEmail());
}

void UIWindowAccount::OnHide() {
    // Takes off the four connections of OnShow, so that reopening the window doesn't add a second
    // set.
    for (const auto& button : {_view.BtnSignUp, _view.BtnLogin, _view.BtnConfirm, _view.BtnCreat}) {
        button->clicked.Disconnect(*this);
    }
}

void UIWindowAccount::ShowForm(bool signUp) {
    _view.SignGroup->SetActive(signUp);
    _view.LoginGroup->SetActive(!signUp);
}

// Stops at the first problem, so one attempt shows one toast. The password is not looked at here.
bool UIWindowAccount::FormIsComplete() const {
    if (!CheckUserData(_view.InputEmail->GetText())) {
        ShowToast("please enter a valid email address");
        return false;
    }
    // Without an agreement box in the window there is nothing to tick, and this check is passed
    // over.
    if (_toggleAgree && !_toggleAgree->IsOn()) {
        ShowToast("please agree to the Terms and conditions and Privacy Policy.");
        return false;
    }
    return true;
}

// The reply may come after the window is gone, so the callback is bound to the window as its
// owner.
std::function<void()> UIWindowAccount::OnSuccess() {
    return engine::Owned(*this, [this] { LogAccountSuccess(); });
}

void UIWindowAccount::SignUpByServiceOnclick() {
    if (!FormIsComplete()) return;
    PlayerDataModel::GetInstance().UserRegister(_view.InputEmail->GetText(), _view.InputPasswd->GetText(),
                                                OnSuccess());
}

void UIWindowAccount::LoginByServiceOnclick() {
    if (!FormIsComplete()) return;
    PlayerDataModel::GetInstance().UserLogin(_view.InputEmail->GetText(), _view.InputPasswd->GetText(),
                                             OnSuccess());
}

void UIWindowAccount::LogAccountSuccess() {
    CloseOnclick();
    // A load that is already running is left alone, so a success during it does not start a second
    // one.
    if (!engine::Scenes().IsLoading()) engine::Scenes().Load(kGameBuildPosition);
}

void UIWindowAccount::OnLinkClicked(int linkTypeIndex) {
    const auto type = static_cast<LinkType>(linkTypeIndex);
    // The number arrives as a plain int. Checking both ends keeps it within the table of pages,
    // and this works because the enumerators run from 0 to 2 without a gap.
    if (type < LinkType::PrivacyPolicy || type > LinkType::RefundPolicy) return;
    platform::LogInfo("{}", LinkTypeName(type));
    OpenLegalPage(type);
}

void UIWindowAccount::PrivacyPolicyOnclick() {
    OpenLegalPage(LinkType::PrivacyPolicy);
}

void UIWindowAccount::UserProtocolOnclick() {
    OpenLegalPage(LinkType::TermsOfUse);
}

void UIWindowAccount::RefundPolicyOnclick() {
    OpenLegalPage(LinkType::RefundPolicy);
}

}  // namespace account
