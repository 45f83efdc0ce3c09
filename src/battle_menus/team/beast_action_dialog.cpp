/*
 * Fills, places and closes a two-button bubble over a dimmed screen. The component sits on the
 * bubble, while showing and hiding act on its parent layer, so the nesting made in
 * BuildBeastActionDialog must be kept. A choice closes the dialog; a press on the backdrop is only
 * announced, and the listener decides what follows.
 */
#include "battle_menus/team/beast_action_dialog.h"

#include "core/theme/theme.h"
#include "engine/ui/pointer.h"

namespace battle {

using namespace Pawlind::theme;

// Call it before ShowAt, as labels and actions otherwise remain those of the last use. Only the
// first button can be disabled.
void BeastActionDialog::SetUp(bool firstUsable, const std::string& label1, const std::string& label2,
                              Action action1, Action action2) {
    _view.button1->SetInteractable(firstUsable);
    _view.button1->SetLabel(label1);
    _view.button2->SetLabel(label2);
    _action1 = std::move(action1);
    _action2 = std::move(action2);
}

void BeastActionDialog::ShowAt(Vec2 position) const {
    // The pivot is the corner that touches the position. At (200, -300) it is (1, 0), the lower
    // right, so the bubble spreads left and up; a coordinate of exactly 0 counts as the left or
    // lower side.
    GetNode().SetPivot({position.x > 0 ? 1.f : 0.f, position.y > 0 ? 1.f : 0.f}).SetPosition(position);
    GetNode().Parent()->SetActive(true);
}

void BeastActionDialog::Hide() const {
    GetNode().Parent()->SetActive(false);
}

void BeastActionDialog::Choose(const Action& action) const {
    // An action may be left empty, and calling an empty std::function would throw. The dialog
    // closes either way.
    if (action) action();
    Hide();
}

BeastActionDialog& BuildBeastActionDialog(Node& parent) {
    Node& root = AddLayer(parent, "actions").SetActive(false);
    auto& backdrop = AddDimmer(root, "backdrop").SetAlpha(0.45f).Add<engine::PressArea>();
    // Catches the pointer, so that a press beside the buttons but inside the bubble does not count
    // as one on the backdrop.
    Node& bubble = AddPicture(root, "bubble", {}, "ui/tooltip", {390, 300}).GetNode().SetCatchesPointer(true);
    const BeastActionDialog::View view{
        AddButton(bubble, "first", {0, 64}, {.size = {330, 112}}),
        AddButton(bubble, "info", {0, -64}, {.size = {330, 112}, .color = Sky})};
    auto& dialog = bubble.Add<BeastActionDialog>(view);
    view.button1->clicked.Connect(dialog, [&dialog] { dialog.Action1(); });
    view.button2->clicked.Connect(dialog, [&dialog] { dialog.Action2(); });
    backdrop.pressed.Connect(dialog, [&dialog] { dialog.backdropPressed.Emit(); });
    return dialog;
}

}  // namespace battle
