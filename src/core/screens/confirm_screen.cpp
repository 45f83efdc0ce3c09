/*
 * Passes the dialog's button presses on as signals and switches between its question and notice
 * faces. Both OK buttons emit the same signal, so a listener cannot tell from it which face was
 * answered.
 */
#include "core/screens/confirm_screen.h"

#include "core/theme/motions.h"
#include "engine/motion/animator.h"
#include "engine/render/text.h"
#include "engine/scene/game_time.h"
#include "engine/scene/node.h"

namespace Pawlind {

void ConfirmScreen::OnCreate() {
    _view.ok->clicked.Connect(*this, [this] { accepted.Emit(); });
    _view.noticeOk->clicked.Connect(*this, [this] { accepted.Emit(); });
    _view.cancel->clicked.Connect(*this, [this] { cancelled.Emit(); });
    _view.dontAskAgain->changed.Connect(*this, [this](bool isOn) { dontAskAgainChanged.Emit(isOn); });
}

void ConfirmScreen::ShowQuestion(const std::string& message) {
    _view.questionText->SetText(message);
    // One checkbox serves all questions, so a tick left from the last one must be cleared.
    _view.dontAskAgain->SetOn(false);
    _view.notice->SetActive(false);
    ShowFace(*_view.question);
}

void ConfirmScreen::ShowNotice(const std::string& message) {
    _view.noticeText->SetText(message);
    _view.question->SetActive(false);
    ShowFace(*_view.notice);
}

void ConfirmScreen::Hide() {
    // The step is recorded only if the dialog was open, so hiding it twice does not make a later
    // face look like a follow-on.
    if (GetNode().IsActive()) _hiddenInStep = engine::StepCount();
    GetNode().SetActive(false);
}

void ConfirmScreen::ShowFace(engine::Node& face) {
    face.SetActive(true);
    GetNode().SetActive(true);
    // An answer whose action asks the next question hides and shows the dialog in one step. If
    // both happen in step 120, the face starts in its follow-on state; shown in step 121, it opens
    // in the usual way.
    if (_hiddenInStep == engine::StepCount()) face.Get<engine::Animator>()->Play(theme::kFollowOnState);
}

}  // namespace Pawlind
