#include "core/screens/confirm_screen.h"

#include "engine/render/text.h"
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
    _view.dontAskAgain->SetOn(false);
    _view.notice->SetActive(false);
    _view.question->SetActive(true);
    GetNode().SetActive(true);
}

void ConfirmScreen::ShowNotice(const std::string& message) {
    _view.noticeText->SetText(message);
    _view.question->SetActive(false);
    _view.notice->SetActive(true);
    GetNode().SetActive(true);
}

void ConfirmScreen::Hide() {
    GetNode().SetActive(false);
}

}  // namespace Pawlind
