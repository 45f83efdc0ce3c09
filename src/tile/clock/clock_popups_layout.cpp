/*
 * Lays out the pause, confirm and time-up popups and attaches their controllers. The header takes
 * the pause and time-up nodes in its View, so they are built before it. Each root is therefore
 * hidden before its controller is added: showing the pause popup at once would ask for a header
 * that isn't there yet.
 */
#include "core/theme/theme.h"
#include "platform/format.h"
#include "tile/clock/clock_popups.h"
#include "tile/mascot.h"
#include "tile/tile_config.h"

namespace Mosaro {
namespace {

using namespace Pawlind::theme;

Node& BuildConfirmQuit(Node& parent) {
    const Popup popup =
        AddPopup(parent, "confirm_quit", {.size = {860, 860}, .title = "Quit", .closeButton = false});
    AddMascot(popup.panel, {0, 130}, "Sit_Idle");
    AddLabel(popup.panel, "question", {0, -120}, "Keep this level for later?", {.style = Heading});
    popup.root.SetActive(false).Add<ConfirmQuitController>(
        AddButton(popup.panel, "yes", {185, -290}, {.label = "Yes"}),
        AddButton(popup.panel, "no", {-185, -290}, {.label = "No", .color = Berry}));
    return popup.root;
}

}  // namespace

Node& BuildPause(Node& parent) {
    const Popup popup = AddPopup(parent, "paused",
                                 {.size = {860, 900}, .title = "Pause", .color = Sky, .closeButton = false});
    AddMascot(popup.panel, {0, 150}, "Sit_Lazy");
    // The confirm popup hangs from the same parent, not from this one: Quit shows it and then
    // hides this node, which would hide a child with it.
    popup.root.SetActive(false).Add<PauseController>(PauseController::View{
        .btnResume = AddButton(popup.panel, "resume", {185, -310}, {.label = "Resume"}),
        .btnQuit = AddButton(popup.panel, "quit", {-185, -310}, {.label = "Quit", .color = Berry}),
        .confirmQuitController = BuildConfirmQuit(parent),
        .txtRemainTime = AddLabel(popup.panel, "remain", {0, -125}, "", {.style = Heading})});
    return popup.root;
}

Node& BuildTimeUp(Node& parent) {
    const Popup popup = AddPopup(parent, "time_up", {.size = {860, 900}, .title = "Time's Up!"});
    AddRays(popup.panel, "rays", {0, 130}, 520);
    AddPulse(AddIcon(popup.panel, "clock", {0, 130}, "icons/clock", 300).GetNode());
    AddLabel(popup.panel, "note", {0, -135}, "Play on with more time?", {.style = Heading});
    // The close button passed on is the popup's own, so unlike the other two this popup must keep
    // it. The label and BuyTime read the same setting: with 60 extra seconds it says +60 sec and
    // the clock gains 60.
    popup.root.SetActive(false).Add<TimeUp>(
        *popup.close, AddButton(popup.panel, "video", {0, -300},
                                {.size = {460, 130},
                                 .label = platform::Format("+{0} sec", TileConfig::Instance().extraSeconds),
                                 .color = Plum,
                                 .icon = "icons/video"}));
    return popup.root;
}

}  // namespace Mosaro
