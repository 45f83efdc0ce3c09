#include "core/screens/confirm_screen.h"
#include "core/screens/sorting_orders.h"
#include "core/theme/theme.h"

namespace Pawlind {

using namespace theme;

namespace {

constexpr LabelOptions kMessage{.style = Heading, .size = {740, 240}};

void AddQuestion(Node& root, ConfirmScreen::View& view) {
    const Popup popup =
        AddPopup(root, "question", {.size = {860, 700}, .title = "Confirm", .closeButton = false});
    view.question = popup.root;
    view.questionText = AddLabel(popup.panel, "message", {0, 115}, "", kMessage);
    view.dontAskAgain = AddCheckbox(popup.panel, "dont_ask", {0, -60}, "Don't ask again", 380);
    view.cancel = AddButton(popup.panel, "cancel", {-190, -205}, {.label = "Cancel", .color = Berry});
    view.ok = AddButton(popup.panel, "ok", {190, -205}, {.label = "OK"});
}

void AddNotice(Node& root, ConfirmScreen::View& view) {
    const Popup popup =
        AddPopup(root, "notice", {.size = {860, 580}, .title = "Notice", .color = Sky, .closeButton = false});
    view.notice = popup.root;
    view.noticeText = AddLabel(popup.panel, "message", {0, 55}, "", kMessage);
    view.noticeOk = AddButton(popup.panel, "ok", {0, -145}, {.label = "OK"});
}

}  // namespace

ConfirmScreen& BuildConfirmScreen(Node& screens) {
    Node& root = AddLayer(screens, "dialog").SetSortingOrder(kDialogOrder).SetActive(false);
    ConfirmScreen::View view;
    AddQuestion(root, view);
    AddNotice(root, view);
    return root.Add<ConfirmScreen>(view);
}

}  // namespace Pawlind
