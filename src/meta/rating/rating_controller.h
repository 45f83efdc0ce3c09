#pragma once

#include <functional>

#include "core/screens/base_screen.h"
#include "core/theme/ui_button.h"
#include "engine/ui/input_field.h"

namespace Pawlind {

struct HudView;

/// Asks whether the player likes the game. Yes invites a rating; no asks why, and thanks them with gems.
class RatingController : public BaseScreen {
public:
    struct View {
        engine::Ref<engine::Node> likePopup;
        engine::Ref<UIButton> btnDislike;
        engine::Ref<UIButton> btnLike;
        engine::Ref<UIButton> btnCloseLikePopup;
        engine::Ref<engine::Node> ratePopup;
        engine::Ref<UIButton> btnCloseRatePopup;
        engine::Ref<engine::Node> feedbackPopup;
        engine::Ref<UIButton> btnCloseFeedbackPopup;
        engine::Ref<engine::InputField> feedbackInput;
        engine::Ref<UIButton> btnSendFeedback;
        engine::Ref<engine::Node> claimPopup;
        engine::Ref<UIButton> btnClaim;
    };

    explicit RatingController(View view) : BaseScreen(SCREEN::RATING), _view(std::move(view)) {}

    void Show();
    /// Does nothing: the game has no store page.
    static void GoToStore() {}

    void OnCreate() override;
    void OnShow() override { Show(); }

private:
    void ShowFeedBack();
    void ShowRateStore();
    void ClosePopupLike();
    void CloseFeedBack();
    void CloseRateStore();
    void SendFeedback();
    void ShowPopupClaim() const;
    void Claim();

    /// Hides `popup` with the pulse, and then runs `next`.
    void Leave(engine::Node& popup, std::function<void()> next);
    void Close() const;

    View _view;
    /// A popup is on its way out, and no button counts until it has gone.
    bool _leaving = false;
};

/// The screen, and the side menu's entry that opens it.
RatingController& BuildRating(engine::Node& screens, const HudView& hud);

}  // namespace Pawlind
