#include "merge/free_boosts/free_boost_tutorial.h"

#include "core/screens/screen_manager.h"
#include "engine/render/image.h"
#include "merge/tutorial/lessons.h"

namespace Pawlind {
namespace {

// Long enough for the offer to have come to rest.
constexpr float kOfferSeconds = 0.5F;

}  // namespace

void FreeBoostTutorial::Teach(UIButton& freeBoost, const std::string& icon, UIButton& ok) {
    _btnFreeboost = freeBoost;
    _btnOk = ok;
    GetNode().SetActive(true);
    Lessons::Begin(GetNode());
    _view.boostFake->Icon().SetPicture(icon);
    _view.boostFake->GetNode().SetPosition(freeBoost.GetNode().Position());
    _view.boostFake->clicked.Connect(*this, &FreeBoostTutorial::OnClickFreeBoost);
    _view.okFake->clicked.Connect(*this, &FreeBoostTutorial::OnClickOK);
    ScreenManager::Instance()->DeActiveScreen();
}

void FreeBoostTutorial::OnClickFreeBoost() {
    _view.firstStep->SetActive(false);
    // Emitting the real button's own signal runs whatever is connected to it, so the lesson needs
    // no copy of that logic.
    _btnFreeboost->clicked.Emit();
    // The OK button's position is read when the delay ends, not when the lesson starts.
    After(kOfferSeconds,
          [this] { _view.okFake->GetNode().SetPosition(_btnOk->GetNode().Position()).SetActive(true); });
}

void FreeBoostTutorial::OnClickOK() {
    _btnOk->clicked.Emit();
    GetNode().Destroy();
}

}  // namespace Pawlind
