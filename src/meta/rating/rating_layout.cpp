/*
 * Builds the rating screen: one inactive layer with four popups on it, and the side menu's entry
 * that opens it. Each popup function adds its nodes under the shared root and writes the ones that
 * the controller needs into the same View. BuildRating hands over that View last, when the four
 * functions have filled it. The popups share a size, a stage position and a button row, so that
 * the picture and the buttons keep their places as one popup follows another.
 */
#include "core/theme/theme.h"
#include "core/theme/vignettes.h"
#include "merge/hud/hud_view.h"
#include "meta/common/gem_terms.h"
#include "meta/rating/rating_controller.h"
#include "meta/side_menu/option.h"
#include "platform/format.h"

namespace Pawlind {
namespace {

using namespace theme;
using View = RatingController::View;

constexpr Vec2 kPopupSize{900, 1020};
constexpr Vec2 kStageAt{0, 186};
// 780 of the panel's 900 leaves 60 at either side. The questions and the comment field use the
// same width.
constexpr Vec2 kStageSize{780, 420};
constexpr float kButtonRow = -372;
// The limit applies to the text as typed, before SendFeedback trims it.
constexpr int kLongestComment = 500;

// The vignette shared by the like, rate and feedback popups. The claim popup has no cat and fills
// a showcase of the same size instead.
void AddScene(Node& panel, Tone tone, const std::string& cat, const std::string& animation,
              const std::string& icon) {
    AddVignette(panel, kStageAt,
                {.size = kStageSize, .color = tone, .catSkin = cat, .animation = animation, .icon = icon});
}

void AddQuestion(Node& panel, float y, const std::string& text) {
    AddLabel(panel, "question", {0, y}, text, {.style = Heading, .size = {780, 0}, .fontSize = 52});
}

// Both answers and the close button go into the View, as each of them starts a different step in
// the controller.
void AddLikePopup(Node& root, View& view) {
    const Popup popup = AddPopup(root, "like_popup", {.size = kPopupSize, .title = "Having Fun?"});
    AddScene(popup.panel, Berry, "001", "Sit_Knead", "icons/heart");
    AddQuestion(popup.panel, -106, "Do you like Pawlind?");
    AddLabel(popup.panel, "text", {0, -200}, "The cats are all ears.");
    view.likePopup = popup.root;
    view.btnCloseLikePopup = popup.close;
    // The two buttons are 370 wide with centres 400 apart, which leaves a gap of 30 between them.
    view.btnDislike = AddButton(popup.panel, "dislike", {-200, kButtonRow},
                                {.size = {370, 132}, .label = "Not really", .color = Sky});
    view.btnLike = AddButton(popup.panel, "like", {200, kButtonRow},
                             {.size = {370, 132}, .label = "Love it!", .icon = "icons/heart"});
}

void AddRatePopup(Node& root, View& view) {
    const Popup popup =
        AddPopup(root, "rate_popup", {.size = kPopupSize, .title = "Rate Us", .color = Honey});
    AddScene(popup.panel, Sky, "002", "Sit_Lick_Hand", "icons/rating");
    AddQuestion(popup.panel, -90, "Purr! Will you tell others?");
    // The stars are only a picture: all 5 are lit and the row is not kept in the View, so no
    // rating is read from it.
    AddStarRow(popup.panel, "stars", {0, -212}, 5, 124).SetLit(5);
    view.ratePopup = popup.root;
    view.btnCloseRatePopup = popup.close;
    // There is no store page yet for this to open.
    AddButton(popup.panel, "store", {0, kButtonRow}, {.size = {480, 132}, .label = "Go to store"});
}

void AddFeedbackPopup(Node& root, View& view) {
    const Popup popup =
        AddPopup(root, "feedback_popup", {.size = kPopupSize, .title = "Feedback", .color = Plum});
    AddScene(popup.panel, Plum, "003", "Sit_Lazy", "icons/mail");
    AddQuestion(popup.panel, -90, "What could be better?");
    view.feedbackPopup = popup.root;
    view.btnCloseFeedbackPopup = popup.close;
    view.feedbackInput =
        AddInputField(popup.panel, "comment", {0, -212},
                      {.size = {780, 116}, .placeholder = "Tell us here", .maxCharacters = kLongestComment});
    view.btnSendFeedback =
        AddButton(popup.panel, "send", {0, kButtonRow}, {.size = {480, 132}, .label = "Send"});
}

// Without a close button, Claim is the one control here that the controller listens to, and it
// pays the gems on the way out.
void AddClaimPopup(Node& root, View& view) {
    const Popup popup =
        AddPopup(root, "claim_popup",
                 {.size = kPopupSize, .title = "Thank You!", .color = Leaf, .closeButton = false});
    Node& stage = AddShowcase(popup.panel, "stage", kStageAt, kStageSize, Honey);
    AddBob(AddIcon(stage, "gems", {}, "icons/gem_pile", 340).GetNode());
    AddQuestion(popup.panel, -90, "A gift for your help");
    // Shows the same figure that RatingController::Claim pays, so both must go on reading it from
    // GemTerms. A reward of 20 reads "x20".
    AddAmount(popup.panel, "reward", {0, -208}, "icons/gem",
              platform::Format("x{0}", GemTerms::Instance().rewards.feedback), 76);
    view.claimPopup = popup.root;
    view.btnClaim = AddButton(popup.panel, "claim", {0, kButtonRow}, {.size = {480, 132}, .label = "Claim"});
}

}  // namespace

RatingController& BuildRating(Node& screens, const HudView& hud) {
    Node& root = AddLayer(screens, "rating").SetActive(false);
    // Starts out empty; a Ref that no popup function fills would reach OnCreate unset.
    View view;
    AddLikePopup(root, view);
    AddRatePopup(root, view);
    AddFeedbackPopup(root, view);
    AddClaimPopup(root, view);

    AddMenuEntry(hud, "rate", "icons/rating", "Rate us", SCREEN::RATING);
    return root.Add<RatingController>(view);
}

}  // namespace Pawlind
