/*
 * Builds the dialog as one hidden layer with a question popup and a notice popup, each filling its
 * own part of a shared View. The View goes to the screen only after both have run, because until
 * then some of its references are not set.
 */
#include "core/screens/confirm_screen.h"
#include "core/screens/sorting_orders.h"
#include "core/theme/theme.h"
#include "core/theme/vignettes.h"

namespace Pawlind {

using namespace theme;

namespace {

constexpr LabelOptions kMessage{.style = Heading, .size = {540, 280}};

void AddQuestion(Node& root, ConfirmScreen::View& view) {
    // With the popup's own close button left out, both buttons of the question report an answer.
    const Popup popup =
        AddPopup(root, "question", {.size = {960, 720}, .title = "Confirm", .closeButton = false});
    // The face is the popup's root and not its panel, since ConfirmScreen switches that node on
    // and off and looks for the animator on it.
    view.question = popup.root;
    AddGuide(popup.panel, {-290, 110});
    view.questionText = AddLabel(popup.panel, "message", {140, 110}, "", kMessage);
    view.dontAskAgain = AddCheckbox(popup.panel, "dont_ask", {0, -84}, "Don't ask again", 380);
    view.cancel = AddButton(popup.panel, "cancel", {-190, -222}, {.label = "Cancel", .color = Berry});
    view.ok = AddButton(popup.panel, "ok", {190, -222}, {.label = "OK"});
}

void AddNotice(Node& root, ConfirmScreen::View& view) {
    const Popup popup =
        AddPopup(root, "notice", {.size = {960, 620}, .title = "Notice", .color = Sky, .closeButton = false});
    view.notice = popup.root;
    AddGuide(popup.panel, {-290, 60});
    view.noticeText = AddLabel(popup.panel, "message", {140, 60}, "", kMessage);
    view.noticeOk = AddButton(popup.panel, "ok", {0, -175}, {.label = "OK"});
}

}  // namespace

ConfirmScreen& BuildConfirmScreen(Node& screens) {
    // The layer starts hidden and is activated when a face is shown. It must be a direct child of
    // `screens`, because the screen manager looks for the dialog only among its node's children.
    Node& root = AddLayer(screens, "dialog").SetSortingOrder(kDialogOrder).SetActive(false);
    ConfirmScreen::View view;
    AddQuestion(root, view);
    AddNotice(root, view);
    return root.Add<ConfirmScreen>(view);
}

}  // namespace Pawlind
