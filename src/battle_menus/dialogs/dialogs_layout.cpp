/*
 * Builds the dialogs on a common popup frame and wires their buttons. Each builder makes the
 * frame, adds the dialog component to the popup's root, and connects the buttons last, since they
 * need the component to call. The root is also the node that the dialogs switch on and off, so the
 * whole popup goes with it.
 */
#include "battle_menus/dialogs/dialogs.h"
#include "core/theme/theme.h"

namespace battle {
namespace {

using namespace Pawlind::theme;

Popup AddDialog(Node& parent, std::string name, float height, Tone color) {
    // The blank title is filled in later by DialogTexts::Write.
    Popup popup = AddPopup(parent, std::move(name),
                           {.size = {940, height}, .title = " ", .color = color, .closeButton = false});
    popup.root.SetActive(false);
    return popup;
}

DialogTexts AddTexts(const Popup& popup, float y) {
    return {popup.title, AddLabel(popup.panel, "text", {0, y}, "", {.size = {800, 130}, .fontSize = 42})};
}

void AddAnswers(Node& panel, QuestionDialog& dialog) {
    // Keeps the buttons 135 above the lower edge: a panel 680 tall puts them at 135 - 340 = -205.
    const float y = 135 - panel.Size().y / 2;
    AddButton(panel, "no", {-200, y}, {.label = "No", .color = Berry})
        .clicked.Connect(dialog, &QuestionDialog::No);
    AddButton(panel, "yes", {200, y}, {.label = "Yes"}).clicked.Connect(dialog, &QuestionDialog::Yes);
}

}  // namespace

BuyDialog& BuildBuyDialog(Node& parent) {
    const Popup popup = AddDialog(parent, "buy_dialog", 680, Sky);
    Node& well = AddDarkWell(popup.panel, "well", {0, -10}, {420, 160});
    engine::Text& price = AddAmount(well, "price", {}, "icons/gem", "", 72);
    // AddAmount has to run before this, as the icon that SetUp repaints is looked up by name in
    // the well.
    auto& dialog = popup.root.Add<BuyDialog>(
        BuyDialog::View{AddTexts(popup, 155), price, well.Find("icon")->Get<engine::Image>()});
    AddAnswers(popup.panel, dialog);
    return dialog;
}

BuyCurrencyDialog& BuildBuyCurrencyDialog(Node& parent) {
    const Popup popup = AddDialog(parent, "refill_dialog", 820, Sky);
    AddRays(popup.panel, "rays", {0, 150}, 400);
    AddBob(AddIcon(popup.panel, "tickets", {0, 150}, "battle_icons/reward_play_ticket", 250).GetNode());
    auto& dialog = popup.root.Add<BuyCurrencyDialog>(AddTexts(popup, -90));
    AddAnswers(popup.panel, dialog);
    return dialog;
}

ConfirmDialog& BuildConfirmDialog(Node& parent) {
    const Popup popup = AddDialog(parent, "notice_dialog", 520, Berry);
    auto& dialog = popup.root.Add<ConfirmDialog>(AddTexts(popup, 50));
    // Half of 520 is 260, so -125 is the same 135 above the lower edge that AddAnswers keeps.
    AddButton(popup.panel, "ok", {0, -125}, {.label = "OK"}).clicked.Connect(dialog, [&dialog] {
        dialog.GetNode().SetActive(false);
    });
    return dialog;
}

}  // namespace battle
