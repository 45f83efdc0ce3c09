/*
 * Builds the nodes that TutBase drives and hands them back as its View. The shade, the ring and
 * the step button hang under one focus node, so switching that node shows or hides them together.
 * The guard, focus, dialog and hand all start inactive.
 */
#include "battle_menus/tutorials/tut_base.h"
#include "core/theme/theme.h"
#include "core/theme/vignettes.h"

namespace battle {

using namespace Pawlind::theme;

namespace {

constexpr Color kShade = kDimmer.WithAlpha(0.6f);
constexpr float kHoleSize = 560;
// Reaches the canvas's far edge from wherever the hole is.
constexpr float kReach = 2000;
constexpr Vec2 kFingertip{0.21f, 0.9f};

}  // namespace

Node& AddShadeWithHole(Node& parent) {
    Node& shade = parent.AddChild("shade");
    AddPicture(shade, "hole", {}, "map/spotlight", {kHoleSize, kHoleSize}).SetColor(kShade);
    for (const float side : {-1.f, 1.f}) {
        // With a hole of 560 and a reach of 2000 the offset is 1280, so a strip starts 280 from
        // the centre, exactly at the hole's edge. An overlap would darken twice, and a gap would
        // show as a line.
        const float offset = side * (kHoleSize + kReach) / 2;
        AddPicture(shade, "beside", {offset, 0}, "", {kReach, kHoleSize}).SetColor(kShade);
        AddPicture(shade, "beyond", {0, offset}, "", {2 * kReach, kReach}).SetColor(kShade);
    }
    return shade;
}

TutBase::View AddTutorialOverlay(Node& root) {
    TutBase::View view{.guard = AddLayer(root, "guard").SetCatchesPointer(true).SetActive(false)};
    view.focus = root.AddChild("focus").SetActive(false);
    view.shade = AddShadeWithHole(*view.focus);
    view.ring = AddPicture(*view.focus, "ring", {}, "map/focus_ring").GetNode();
    view.btnAction = view.focus->AddChild("focus_tap").Add<engine::Button>();

    view.btnNext = AddTapArea(root, "next_text");
    // The tap area's own node carries the whole dialog, so one switch governs both.
    Node& dialog = view.btnNext->GetNode().SetActive(false);
    AddDimmer(dialog).SetAlpha(0.8f);
    Node& bubble = AddPanel(dialog, "bubble", {0, -380}, {1020, 340});
    AddPopIn(bubble);
    AddGuide(bubble, {-345, 8});
    view.txtDialog = AddLabel(bubble, "line", {135, 8}, "",
                              {.style = Heading, .size = {660, 240}, .align = Left, .fontSize = 52});

    view.hand = AddPicture(root, "hand", {}, "ui/hand").GetNode().SetPivot(kFingertip).SetActive(false);
    return view;
}

}  // namespace battle
