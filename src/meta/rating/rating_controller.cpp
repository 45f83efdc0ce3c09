#include "meta/rating/rating_controller.h"

#include "core/economy/utils.h"
#include "core/screens/screen_manager.h"
#include "merge/board/game_manager.h"
#include "merge/hud/ui_manager.h"
#include "meta/rating/feedback.h"
#include "platform/format.h"

namespace Pawlind {

void RatingController::OnCreate() {
    Leaves(*_view.btnDislike, *_view.likePopup, [this] { UIManager::ShowPopup(*_view.feedbackPopup); });
    Leaves(*_view.btnLike, *_view.likePopup, [this] { UIManager::ShowPopup(*_view.ratePopup); });
    Leaves(*_view.btnCloseFeedbackPopup, *_view.feedbackPopup, [this] { Close(); });
    Leaves(*_view.btnCloseRatePopup, *_view.ratePopup, [this] { Close(); });
    Leaves(*_view.btnClaim, *_view.claimPopup, [this] {
        Utils::AddRubyCoin(kFeedbackGems);
        Close();
    });
    _view.btnCloseLikePopup->clicked.Connect(*this, &RatingController::ClosePopupLike);
    _view.btnSendFeedback->clicked.Connect(*this, &RatingController::SendFeedback);
}

void RatingController::OnShow() {
    _leaving = false;
    for (const auto& popup : {_view.ratePopup, _view.feedbackPopup, _view.claimPopup})
        popup->SetActive(false);
    UIManager::ShowPopup(*_view.likePopup);
}

void RatingController::Leaves(UIButton& button, engine::Node& popup, std::function<void()> next) {
    button.clicked.Connect(*this, [this, &popup, next = std::move(next)] {
        if (std::exchange(_leaving, true)) return;
        UIManager::HidePopup(popup, [this, next] {
            _leaving = false;
            next();
        });
    });
}

void RatingController::ClosePopupLike() {
    if (_leaving) return;
    _view.likePopup->SetActive(false);
    Close();
}

void RatingController::SendFeedback() {
    const std::string comment = platform::Trim(_view.feedbackInput->GetText());
    if (_leaving || comment.empty()) return;
    // The board is always there, so the post goes on after this screen has closed.
    GameManager::Instance()->StartRoutine(PostRate(comment, _view.feedbackInput));
    UIManager::ShowPopup(*_view.claimPopup);
}

void RatingController::Close() const {
    ScreenManager::Instance()->DeActiveScreen(Screen);
}

}  // namespace Pawlind
