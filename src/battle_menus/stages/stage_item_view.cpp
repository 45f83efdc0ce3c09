/*
 * Builds a row for a list of stages and fills it either with a stage or with the button to the
 * next chapter. BuildRow lays out both faces once, and SetUp switches between them by whether a
 * model is given. UpdateData then sets the sweep button alone, from the stage that SetUp kept.
 */
#include "battle_menus/stages/stage_item_view.h"

#include "battle_menus/stages/stage_rules.h"
#include "core/theme/theme.h"

namespace battle {

using namespace Pawlind::theme;

namespace {

constexpr Vec2 kRowSize{1020, 176};

// Fills the prize part of the view that BuildRow passes in. The gem icon and its text share one
// node, so that SetUp can hide both at once.
void AddPrizes(Node& card, StageItemView::View& view) {
    view.soulTxt = AddLabel(card, "soul", {-282, -36}, "", {.style = Heading, .align = Left, .fontSize = 34});
    AddIcon(card, "soul_icon", {-316, -36}, "icons/soul", 56);
    view.gemPart = card.AddChild("first_win", {-66, -36});
    AddIcon(*view.gemPart, "icon", {}, "icons/gem", 56);
    view.gemTxt =
        AddLabel(*view.gemPart, "gems", {34, 0}, "", {.style = Heading, .align = Left, .fontSize = 34});
}

void BuildRow(Node& row) {
    row.SetSize(kRowSize);
    StageItemView::View view{.bg = AddPicture(row, "card", {}, Art("card", Cream), kRowSize)};
    Node& card = view.bg->GetNode();
    Node& seal = AddPicture(card, "seal", {-424, 6}, "map/seal_light", {128, 132}).GetNode();
    view.stageTxt = AddLabel(seal, "number", {0, -8}, "", {.style = Title, .fontSize = 52});
    view.stars = AddStarRow(card, "stars", {-240, 34}, StageRules::kMaxStars, 66);
    AddPrizes(card, view);

    // The buttons are the row's own children, so that their paths stay short.
    view.infoBtn = AddPictureButton(row, "info", {74, 4}, "icons/info", {92, 92});
    view.sweepBtn =
        AddIconButton(row, "sweep", {194, 4},
                      {.icon = "icons/fast_forward", .caption = "Sweep", .color = Sky, .square = true});
    view.battleBtn = AddButton(row, "battle", {380, 4}, {.size = {220, 128}, .label = "Battle"});
    // A child of the row and not of the card, because SetUp hides the card while this button is
    // showing.
    view.nextChapter = AddButton(row, "next_chapter", {}, {.size = {460, 120}, .label = "Next Chapter"});
    row.Add<StageItemView>(view);
}

}  // namespace

engine::Template StageItemView::Pref() {
    return {"stage_row", BuildRow};
}

void StageItemView::SetUp(const std::optional<StageModel>& model) {
    // This loop switches next_chapter along with the rest, so the line that gives it the opposite
    // state must come after.
    for (Node* child : GetNode().Children()) child->SetActive(model.has_value());
    _view.nextChapter->GetNode().SetActive(!model);
    if (!model) return;

    stageModel = *model;
    _view.bg->SetPicture(Art("card", model->numStar == 0 ? Honey : Cream));
    _view.stageTxt->SetText(std::to_string(model->stage));
    _view.stars->SetLit(model->numStar);
    _view.sweepBtn->SetInteractable(model->onSweep);
    _view.gemPart->SetActive(!model->gem.empty());
    _view.gemTxt->SetText(model->gem);
    _view.soulTxt->SetText(model->soul);
}

void StageItemView::UpdateData(int sweepAmount) const {
    // Replaces the state that SetUp took from onSweep: a stage with full stars still gets a
    // disabled button at a sweepAmount of 0.
    _view.sweepBtn->SetInteractable(stageModel.numStar == StageRules::kMaxStars && sweepAmount > 0);
}

}  // namespace battle
