/*
 * Drives the rating screen as a chain of popups. The like popup leads to the rate popup or to the
 * feedback popup, and a sent comment leads on to the claim popup, which pays the gems. Steps that
 * hide a popup with an animation go through Leave, which runs the next step once the popup is
 * gone. They share _leaving, so a second tap during the hide is dropped.
 */
#include "meta/rating/rating_controller.h"

#include "core/economy/utils.h"
#include "core/screens/screen_manager.h"
#include "merge/board/game_manager.h"
#include "merge/hud/ui_manager.h"
#include "meta/common/gem_terms.h"
#include "meta/rating/feedback.h"
#include "platform/format.h"

namespace Pawlind {

void RatingController::OnCreate() {
    _view.btnDislike->clicked.Connect(*this, &RatingController::ShowFeedBack);
    _view.btnLike->clicked.Connect(*this, &RatingController::ShowRateStore);
    _view.btnCloseFeedbackPopup->clicked.Connect(*this, &RatingController::CloseFeedBack);
    _view.btnCloseRatePopup->clicked.Connect(*this, &RatingController::CloseRateStore);
    _view.btnClaim->clicked.Connect(*this, &RatingController::Claim);
    _view.btnCloseLikePopup->clicked.Connect(*this, &RatingController::ClosePopupLike);
    _view.btnSendFeedback->clicked.Connect(*this, &RatingController::SendFeedback);
}

void RatingController::Show() {
    _leaving = false;
    // SendFeedback does not hide the feedback popup itself, so a new visit starts by switching
    // these off.
    for (const auto& popup : {_view.ratePopup, _view.feedbackPopup, _view.claimPopup})
        popup->SetActive(false);
    UIManager::ShowPopup(*_view.likePopup);
}

void RatingController::Leave(engine::Node& popup, std::function<void()> next) {
    // The exchange sets the flag and gives its old value, so the first tap passes and later ones
    // return until the callback clears it.
    if (std::exchange(_leaving, true)) return;
    UIManager::HidePopup(popup, [this, next = std::move(next)] {
        // Cleared before `next`, so that the popup it shows can take taps at once.
        _leaving = false;
        next();
    });
}

void RatingController::ShowFeedBack() {
    Leave(*_view.likePopup, [this] { UIManager::ShowPopup(*_view.feedbackPopup); });
}

void RatingController::ShowRateStore() {
    Leave(*_view.likePopup, [this] { UIManager::ShowPopup(*_view.ratePopup); });
}

void RatingController::CloseFeedBack() {
    Leave(*_view.feedbackPopup, [this] { Close(); });
}

void RatingController::CloseRateStore() {
    Leave(*_view.ratePopup, [this] { Close(); });
}

void RatingController::ClosePopupLike() {
    // This way out does not use Leave, so it tests the flag itself. Otherwise it would close the
    // screen while the like popup is giving way to another one.
    if (_leaving) return;
    _view.likePopup->SetActive(false);
    Close();
}

void RatingController::SendFeedback() {
    const std::string comment = platform::Trim(_view.feedbackInput->GetText());
    // A comment of nothing but spaces trims to an empty one and is not sent.
    if (_leaving || comment.empty()) return;
    // The board is always there, so the post goes on after this screen has closed.
    GameManager::Instance()->StartRoutine(PostRate(comment, _view.feedbackInput));
    ShowPopupClaim();
}

void RatingController::ShowPopupClaim() const {
    UIManager::ShowPopup(*_view.claimPopup);
}

void RatingController::Claim() {
    Leave(*_view.claimPopup, [this] {
        // The gems are added after the hide, and Leave drops a second tap, so one claim pays once.
        Utils::AddRubyCoin(GemTerms::Instance().rewards.feedback);
        Close();
    });
}

void RatingController::Close() const {
    ScreenManager::Instance()->DeActiveScreen(Screen);
}

}  // namespace Pawlind
