/*
 * Builds the account window with its two forms, log in and sign up, which share the e-mail field,
 * the password field and the agreement row. Each form is a layer with its own send and switch
 * buttons, and one layer is active at a time. The finished parts go to UIWindowAccount as its
 * view, and that class handles the clicks. Some node names matter here, because the window finds
 * its agreement box by them.
 */
#include "account/link_text/toggle_link.h"
#include "account/window/ui_window_account.h"
#include "core/theme/theme.h"

namespace account {
namespace {

using namespace Pawlind::theme;

constexpr float kFormWidth = 820;

// What differs between the two forms. AddForm places both alike, so switching changes the words
// and not the positions.
struct FormTexts {
    const char* name;
    const char* heading;
    const char* sendName;
    const char* sendLabel;
    const char* question;
    const char* switchName;
    const char* switchLabel;
};

constexpr FormTexts kLoginForm{"login_form", "Log in to play", "log_in",        "Log in",
                               "New here?",  "to_sign_up",     "Create account"};
constexpr FormTexts kSignUpForm{"sign_up_form",     "Create your account", "sign_up", "Sign up",
                                "Have an account?", "to_log_in",           "Log in"};

// Holds references to nodes that the scene owns, so a copy is cheap and still means the same
// buttons.
struct Form {
    Node& group;
    engine::Button& send;
    engine::Button& switchForm;
};

Form AddForm(Node& panel, const FormTexts& texts) {
    Node& group = AddLayer(panel, texts.name);
    AddLabel(group, "heading", {0, 450}, texts.heading, {.style = Heading, .fontSize = 52});
    auto& send = AddButton(group, texts.sendName, {0, -170}, {.size = {520, 136}, .label = texts.sendLabel});
    AddLabel(group, "question", {-70, -325}, texts.question, {.align = Right});
    auto& switchForm =
        AddButton(group, texts.switchName, {150, -325},
                  {.size = {380, 100}, .label = texts.switchLabel, .color = Sky, .fontSize = 36});
    return {group, send, switchForm};
}

engine::InputField& AddField(Node& panel, std::string name, float y, const char* icon, FieldOptions options) {
    // The icon's centre is at -410 + 44 = -366. The field is 710 wide around 55 and runs from -300
    // to 410, the right edge of the form.
    AddIcon(panel, name + "_icon", {-kFormWidth / 2 + 44, y}, icon, 84);
    options.size = {kFormWidth - 110, 110};
    return AddInputField(panel, std::move(name), {55, y}, options);
}

void AddAgreement(Node& panel) {
    // FindAgreement walks the names "bg", this one and "Toggle_Link". If one of them changes, the
    // lookup fails and the window no longer asks for consent.
    Node& row = panel.AddChild("Account_login_Other", {0, 10}, {kFormWidth, 120});
    // The box has no label of its own; its sentence goes into the text beside it, where parts of
    // it can be links.
    auto& toggle = AddCheckbox(row, "Toggle_Link", {-kFormWidth / 2 + 50, 0}, "", 100);
    Node& text =
        AddLabel(row, "agreement", {55, 0}, "", {.size = {kFormWidth - 110, 120}, .align = Left}).GetNode();
    auto& links = text.Add<Quenlo::UnderlinedLinkText>(
        Quenlo::UnderlinedLinkText::Settings{.keywordColor = kSkyInk, .underlineColor = kSkyInk});
    toggle.GetNode().Add<Quenlo::Toggle_Link>(links);
}

engine::Text& AddFootnote(Node& panel, std::string name, float y) {
    auto& note = AddLabel(panel, std::move(name), {0, y}, "", {.style = Caption, .size = {kFormWidth, 0}});
    // The notes show values from the player data, so any markup in them appears as plain
    // characters.
    note.SetRichText(false);
    return note;
}

}  // namespace

UIWindowAccount& BuildAccountWindow(Node& parent) {
    const Popup popup = AddPopup(parent, "account_window", {.size = {960, 1220}, .title = "Account"});
    popup.root.SetActive(false);
    Node& panel = AddLayer(popup.panel, "bg");
    auto& email =
        AddField(panel, "email", 310, "icons/mail", {.placeholder = "E-mail", .maxCharacters = 254});
    auto& password =
        AddField(panel, "password", 170, "icons/lock", {.placeholder = "Password", .masked = true});
    AddAgreement(panel);
    const Form login = AddForm(panel, kLoginForm);
    const Form signUp = AddForm(panel, kSignUpForm);
    // The window opens on the login form; ShowForm swaps the two layers later.
    signUp.group.SetActive(false);
    AddPlate(panel, "rule", {0, -425}, {kFormWidth, 6}, kSoftInk.WithAlpha(0.25f));

    // BtnLogin and BtnCreat are the switch buttons and each lies on the opposite form: BtnLogin on
    // the sign-up form, BtnCreat on the login form. BtnConfirm and BtnSignUp do the sending.
    auto& window = popup.root.Add<UIWindowAccount>(UIWindowAccount::View{
        .panel = popup.root,
        .InputEmail = email,
        .InputPasswd = password,
        .SignGroup = signUp.group,
        .LoginGroup = login.group,
        .BtnSignUp = signUp.send,
        .BtnConfirm = login.send,
        .BtnLogin = signUp.switchForm,
        .BtnCreat = login.switchForm,
        .addressText = AddFootnote(panel, "address", -470),
        .emailText = AddFootnote(panel, "contact", -515),
    });
    popup.close->clicked.Connect(window, &UIWindowAccount::CloseOnclick);
    email.submitted.Connect(password, &engine::InputField::Focus);
    // Submitting the password acts as a click on the visible form's send button, so it passes the
    // same checks. The forms are captured by value because the locals end with this function.
    password.submitted.Connect(
        window, [login, signUp] { (login.group.IsActive() ? login.send : signUp.send).clicked.Emit(); });
    return window;
}

}  // namespace account
