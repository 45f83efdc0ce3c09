#include "account/panels/panels_layout.h"

#include "account/panels/account_info.h"
#include "account/panels/leaving.h"
#include "core/events/core_signals.h"
#include "core/screens/sorting_orders.h"
#include "core/theme/theme.h"
#include "core/theme/vignettes.h"

namespace account {
namespace {

using namespace Pawlind::theme;

constexpr Vec2 kButtonSize{370, 120};

void HideOnClick(engine::Button& button, Node& root) {
    button.clicked.Connect(root, [&root] { root.SetActive(false); });
}

Popup AddDialog(Node& parent, std::string name, const PopupOptions& options) {
    Popup popup = AddPopup(parent, std::move(name), options);
    popup.root.SetSortingOrder(Pawlind::kDialogOrder).SetActive(false);
    HideOnClick(*popup.close, popup.root);
    return popup;
}

engine::Text& AddIdLabel(Node& parent, Vec2 at, const LabelOptions& options) {
    engine::Text& label = AddLabel(parent, "id", at, "", options);
    label.SetRichText(false);
    return label;
}

// The popup is the only child of the node that carries the returned header.
AccountInfo& BuildLogOutPanel(Node& parent, engine::Ref<Node> accountWindow) {
    Node& holder = AddLayer(parent, "account");
    const Popup popup =
        AddDialog(holder, "log_out_panel", {.size = {900, 920}, .title = "Account", .color = Sky});
    AddVignette(popup.panel, {0, 190}, {.catSkin = "002", .icon = "icons/heart"});
    auto& id = AddIdLabel(AddWell(popup.panel, "who", {0, -60}, {780, 100}), {}, {.size = {720, 0}});
    AddLabel(popup.panel, "note", {0, -170}, "Your game is saved before you log out.",
             {.style = Caption, .size = {780, 0}});
    auto& save = AddButton(popup.panel, "save_now", {200, -320}, {.size = kButtonSize, .label = "Save Now"});
    auto& logOut =
        AddButton(popup.panel, kLogOutButton, {-200, -320},
                  {.size = kButtonSize, .label = "Log Out", .color = Berry, .icon = "icons/log_out"});

    auto& info = holder.Add<AccountInfo>(AccountInfo::View{id, popup.root, std::move(accountWindow)});
    save.clicked.Connect(info, &AccountInfo::TestUpLoadData);
    logOut.clicked.Connect(popup.root.Add<LogOutPanel>(), &LogOutPanel::LogOut);
    return info;
}

Node& BuildExitPanel(Node& parent) {
    const Popup popup = AddDialog(parent, "exit_panel", {.size = {900, 920}, .title = "Leaving?"});
    AddVignette(popup.panel, {0, 160},
                {.size = {780, 400}, .color = Plum, .catSkin = "006", .icon = "icons/moon"});
    AddLabel(popup.panel, "note", {0, -146}, "Your game will be saved\nand you will be logged out.",
             {.style = Heading, .size = {780, 130}});
    auto& stay = AddButton(popup.panel, "stay", {200, -320}, {.size = kButtonSize, .label = "Stay"});
    auto& quit = AddButton(popup.panel, kQuitButton, {-200, -320},
                           {.size = kButtonSize, .label = "Quit", .color = Berry, .icon = "icons/power"});
    HideOnClick(stay, popup.root);
    quit.clicked.Connect(popup.root.Add<ExitPanel>(), &ExitPanel::Quit);
    return popup.root;
}

}  // namespace

void BuildAccountHeader(Node& canvas, Node& accountWindow) {
    Node& header = AddPicture(canvas, "header", {-190, 870}, "ui/pill_dark", {600, 84}).GetNode();
    auto& id = AddIdLabel(header, {40, 0}, {.style = Tag, .size = {460, 0}, .align = Left});
    auto& head = AddIconButton(header, "head", {-265, 0}, {.icon = "icons/profile", .size = 116});
    Node& logOutPanel = BuildLogOutPanel(canvas, accountWindow).GetNode().Child(0);
    auto& info = header.Add<AccountInfo>(AccountInfo::View{id, logOutPanel, accountWindow});
    head.clicked.Connect(info, &AccountInfo::HeadOnClick);
}

void BuildAccountPanels(Node& canvas) {
    Pawlind::Signals().logOutRequested.Connect(BuildLogOutPanel(canvas, {}), &AccountInfo::HeadOnClick);
    Node& exit = BuildExitPanel(canvas);
    Pawlind::Signals().exitRequested.Connect(exit, [&exit] { exit.SetActive(true); });
}

}  // namespace account
