/*
 * Builds the profile popup with its name card, its list of facts and three panels for logging in,
 * registering and renaming. Each helper stores the references it creates in one CareerScr::View,
 * which is handed to the screen at the very end. Opening and closing are wired here by plain node
 * switching, while the work behind the submit buttons belongs to CareerScr.
 */
#include "core/theme/theme.h"
#include "merge/board/cat_figure.h"
#include "merge/hud/hud_view.h"
#include "meta/common/showcase.h"
#include "meta/profile/career_scr.h"

namespace Pawlind {
namespace {

using namespace theme;

constexpr float kWidth = 820;
constexpr int kLongestName = 12;

// The popup node is also the receiver of the connection, and the lambda keeps a reference to it,
// so it must be the node itself and not a temporary.
void Opens(UIButton& button, Node& popup) {
    button.clicked.Connect(popup, [&popup] { popup.SetActive(true); });
}

// Hidden at first, and again by its close button.
Popup AddClosablePopup(Node& parent, std::string name, const PopupOptions& options) {
    // The options must keep the close button, as its signal is connected on the next line.
    Popup popup = AddPopup(parent, std::move(name), options);
    // The capture binds to the node that root refers to, not to the local Popup, which is gone
    // once this function returns.
    popup.close->clicked.Connect(popup.root, [&root = popup.root] { root.SetActive(false); });
    popup.root.SetActive(false);
    return popup;
}

// Pairs a submit button with a spinner disc to its right. The disc is left visible here;
// CareerScr::OnShow hides it through SetWaiting(false).
CareerScr::Request AddRequest(Node& panel, Vec2 at, const std::string& label) {
    UIButton& button = AddButton(panel, "submit", at, {.size = {420, 124}, .label = label});
    Node& disc = AddPicture(panel, "loading", at + Vec2{290, 0}, Art("round", Plum), {124, 124}).GetNode();
    AddSpinner(disc, "spinner", {0, 3}, 92);
    return {button, disc};
}

// Returns the button that renames the player.
UIButton& AddNameCard(Node& panel, CareerScr::View& view) {
    Node& card = AddShowcase(panel, "card", {0, 320}, {kWidth, 440}, Sky, {0, 50});
    DressAs(AddCatFigure(card, "cat", {0, -96}, 1.3F), 1);
    Node& plate = AddPicture(card, "plate", {0, -140}, "ui/pill_dark", {560, 84}).GetNode();
    view.playerName = AddLabel(plate, "name", {}, "", {.style = Number, .size = {500, 0}, .fontSize = 48});
    // The name is typed by the player, so any markup in it is shown as plain characters.
    view.playerName->SetRichText(false);
    return AddIconButton(card, "rename", {334, -140}, {.icon = "icons/edit", .color = Honey, .size = 100});
}

engine::Text& AddFact(Node& list, std::string name, const std::string& icon, const std::string& caption) {
    Node& row = AddListRow(list, std::move(name), {}, {kWidth, 108});
    AddIcon(row, "icon", {-344, 2}, icon, 84);
    AddLabel(row, "caption", {-286, 0}, caption, {.align = Left});
    // Returns the value label for the caller to keep. Rich text is off because one of these rows
    // shows an e-mail address that the player typed.
    return AddLabel(row, "value", {140, 0}, "",
                    {.style = Heading, .size = {480, 0}, .align = Right, .color = kSkyInk})
        .SetRichText(false);
}

// Returns the panel's root so that the caller can wire the button that opens it. The two input
// fields are not kept in the view, so CareerScr does not read them.
Node& AddLoginPanel(Node& parent, CareerScr::View& view) {
    const Popup popup =
        AddClosablePopup(parent, "login_panel", {.size = {880, 1040}, .title = "Log In", .color = Sky});
    AddVignette(popup.panel, {0, 250}, {.catSkin = "003", .icon = "icons/lock"});
    AddInputField(popup.panel, "mail", {0, -10}, {.placeholder = "E-mail"});
    AddInputField(popup.panel, "password", {0, -136}, {.placeholder = "Password", .masked = true});
    // Written in full but hidden. The chain ends in the label's node, which is what the view keeps
    // and CareerScr switches on after the wait.
    view.errorLogin = AddLabel(popup.panel, "error", {0, -244}, "Could not log in. Please try again later.",
                               {.size = {760, 0}, .color = kBerryInk})
                          .GetNode()
                          .SetActive(false);
    view.login = AddRequest(popup.panel, {0, -374}, "Log in");
    return popup.root;
}

void AddRegisterPanel(Node& parent, CareerScr::View& view) {
    const Popup popup =
        AddClosablePopup(parent, "register_panel", {.size = {880, 1040}, .title = "Register", .color = Leaf});
    AddVignette(popup.panel, {0, 250}, {.color = Leaf, .catSkin = "003", .icon = "icons/mail"});
    AddLabel(popup.panel, "hint", {0, 26}, "Add an e-mail to your profile");
    view.panelRegister = popup.root;
    // Both fields are kept, because CareerScr compares them before it registers.
    view.inputGmail = AddInputField(popup.panel, "mail", {0, -84}, {.placeholder = "E-mail"});
    view.inputConfirmMail =
        AddInputField(popup.panel, "confirm_mail", {0, -210}, {.placeholder = "Confirm e-mail"});
    view.registration = AddRequest(popup.panel, {0, -374}, "Register");
}

void AddNamePanel(Node& parent, CareerScr::View& view) {
    const Popup popup =
        AddClosablePopup(parent, "name_panel", {.size = {880, 900}, .title = "Your Name", .color = Honey});
    AddVignette(popup.panel, {0, 180}, {.color = Honey, .catSkin = "002", .icon = "icons/edit"});
    AddLabel(popup.panel, "hint", {0, -44}, "What shall the cats call you?");
    view.panelChangeName = popup.root;
    // The field itself limits the name to 12 characters; CareerScr only turns away an empty one.
    view.inputName =
        AddInputField(popup.panel, "name", {0, -150}, {.placeholder = "Name", .maxCharacters = kLongestName});
    view.confirmName = AddButton(popup.panel, "submit", {0, -310}, {.size = {420, 124}, .label = "OK"});
}

}  // namespace

CareerScr& BuildProfile(Node& popups, const HudView& hud, engine::Text& income) {
    const Popup popup =
        AddClosablePopup(popups, "career", {.size = {940, 1320}, .title = "Profile", .color = Sky});
    // These two labels belong to the main screen. CareerScr copies their text on each frame, so
    // they must live as long as the profile does.
    CareerScr::View view{.rootEarning = income, .rootTotalEarning = hud.soul};
    UIButton& rename = AddNameCard(popup.panel, view);

    Node& facts = AddColumn(popup.panel, "facts", {0, -152}, 10);
    view.playerLevel = AddFact(facts, "level", "icons/boss", "Level");
    view.earning = AddFact(facts, "earning", "icons/soul", "Earning");
    view.totalEarning = AddFact(facts, "total", "icons/soul_chest", "Total");
    view.mail = AddFact(facts, "mail", "icons/mail", "E-mail");

    Node& buttons = AddRow(popup.panel, "buttons", {0, -474}, 30);
    UIButton& login = AddButton(buttons, "login", {}, {.label = "Log in", .color = Sky});
    // Shown until a registration is stored; CareerScr hides it from then on.
    view.website = AddButton(buttons, "website", {}, {.label = "Register"});
    view.version = AddLabel(popup.panel, "version", {0, -578}, "", {.style = Caption});

    // The three panels are children of the profile's root, beside its main panel, and each starts
    // hidden.
    Opens(login, AddLoginPanel(popup.root, view));
    AddRegisterPanel(popup.root, view);
    AddNamePanel(popup.root, view);
    // Has to follow AddRegisterPanel and AddNamePanel, which set the panel references read here.
    Opens(*view.website, *view.panelRegister);
    Opens(rename, *view.panelChangeName);
    Opens(*hud.profile, popup.root);
    // Comes last because the screen takes the view by value: a reference filled in later would not
    // reach it.
    return popup.root.Add<CareerScr>(view);
}

}  // namespace Pawlind
