/*
 * Builds the nodes of the free boosts: two slots on the HUD, the offer popup and the first offer's
 * lesson. The builders hand back views, which BuildFreeBoosts passes to FreeBoostCtrl. Pictures
 * and amounts that depend on the offer start out empty and are filled in when one is placed or
 * opened. Slots, popup and lesson all start hidden, and the code that runs them decides when they
 * appear.
 */
#include "core/theme/theme.h"
#include "core/theme/vignettes.h"
#include "engine/figure/figure.h"
#include "merge/free_boosts/free_boost_ctrl.h"
#include "merge/free_boosts/free_boost_tutorial.h"
#include "merge/main_plan.h"

namespace Pawlind {
namespace {

using namespace theme;
using engine::Clip;
using engine::Ease;
using MainPlan::FromTop;

constexpr float kSlotSize = 120;
constexpr Vec2 kAnswerSize{320, 124};
constexpr float kPrizeRow = 250;
constexpr float kPanelRow = -10;

FreeBoostCtrl::SlotView AddSlot(Node& parent, int index, Vec2 at) {
    // This root is what the controller shows and hides, and its active state is how the controller
    // tells a busy slot from an empty one.
    Node& root = parent.AddChild("free_slot" + std::to_string(index), at).SetActive(false);
    AddPopIn(root);
    AddRays(root, "rays", {}, 250, kWhite);
    UIButton& button = AddIconButton(root, "take", {}, {.color = Leaf, .size = kSlotSize});
    Node& node = button.GetNode();
    button.Icon().GetNode().SetScale(1.25F);

    // The flash is a child of the icon and takes its size, so it covers the icon exactly and
    // shares its scale. Place gives it its own picture.
    engine::Image& blink =
        AddIcon(button.Icon().GetNode(), "blink", {}, "", button.Icon().GetNode().Size().x);
    blink.SetAdditive(true);
    blink.GetNode()
        .Add<engine::Animator>()
        .AddState("blink", Clip(1.4F).Alpha(blink.GetNode(), {{0.8F, 0}, {1.1F, 0.5F}, {1.4F, 0}}).Loop())
        .SetEntryState("blink");

    // The scale brings the 250 wide track down to 120, the width of the button. The fill is a
    // child, so it shrinks along with it.
    Node& track = AddPicture(node, "life", {0, -66}, "ui/bar_track", {250, 52}).GetNode().SetScale(0.48F);
    engine::Image& fill = AddPicture(track, "fill", {}, Art("bar", Honey), {238, 40});
    Node& hand = AddTapHand(root, "hint", {14, -14}).SetScale(0.6F).SetActive(false);
    // ButtonBoost must sit on the button itself, directly under the root: when its time is up it
    // hides its node's parent, and one more node in between would leave the slot looking busy.
    return {root, button, node.Add<ButtonBoost>(index, ButtonBoost::View{button, fill, hand}), button.Icon(),
            blink};
}

FreeBoostPopup::ValuePanel AddValuePanel(Node& panel, std::string name, const std::string& icon,
                                         float fontSize) {
    // The value panels and the cat panels share one row, so they cover each other and just the one
    // that fits the offer should be visible.
    Node& card = AddCard(panel, std::move(name), {0, kPanelRow}, {680, 210}, Honey);
    return {card, AddAmount(card, "value", {0, 6}, icon, "", fontSize)};
}

FreeBoostPopup::CatPanel AddCatPanel(Node& panel, std::string name) {
    Node& root = panel.AddChild(std::move(name), {0, kPanelRow});
    FreeBoostPopup::CatPanel cats{.root = root};
    // Side 0 is the cat before the boost, on the left, and side 1 the cat after it, on the right.
    // Whoever fills the view relies on that order.
    for (const std::size_t side : {0, 1}) {
        const bool after = side == 1;
        Node& card = AddCard(root, after ? "after" : "before", {after ? 200.F : -200.F, 0}, {260, 230},
                             after ? Honey : Sky);
        cats.cats.at(side) = AddPortrait(card, "cat", {0, 30}, "cat", {.size = 170, .animation = "Sit_Idle"});
        cats.labels.at(side) = AddLabel(card, "label", {0, -72}, "", {.style = Number, .size = {230, 0}});
    }
    AddIcon(root, "arrow", {}, "ui/arrow_right", 104);
    return cats;
}

UIButton& AddOkButton(Node& parent, Vec2 at) {
    return AddButton(parent, "ok", at, {.size = kAnswerSize, .label = "OK"});
}

FreeBoostPopup::Buttons AddAnswers(Node& panel, bool video) {
    // With buttons 320 wide, centres at -180 and 180 leave a gap of 40 between them.
    constexpr Vec2 kRight{180, 0};
    // The free and the video answers lie at the same spot, so only one row may be shown at a time.
    Node& row = panel.AddChild(video ? "video" : "free", {0, -400});
    UIButton& cancel =
        AddButton(row, "cancel", -kRight, {.size = kAnswerSize, .label = "Cancel", .color = Berry});
    if (!video) return {row, AddOkButton(row, kRight), cancel};
    // The watch button takes the place of OK in the view, so the controller connects to both rows
    // in the same way.
    return {row,
            AddButton(row, "watch", kRight,
                      {.size = kAnswerSize, .label = "Watch", .color = Plum, .icon = "icons/video"}),
            cancel};
}

FreeBoostPopup& AddOfferPopup(Node& popups) {
    const Popup popup = AddPopup(popups, "free_boost",
                                 {.size = {860, 1060},
                                  .title = "Free boost",
                                  .color = Leaf,
                                  .closeButton = false,
                                  .showState = "freeboost"});
    Node& panel = popup.panel;
    const auto& relay = popup.root.Add<FreeBoostPopupAnim>();
    // This state pops the panel from 85 percent to full size without fading it. Its event at 0.3
    // seconds, the end of the clip, goes through the relay to the controller's DelayAction.
    popup.animator.AddState("maxboost", Clip(0.3F)
                                            .Scale(panel, {{0, 0.85F}, {0.3F, 1, Ease::OutBack}})
                                            .Alpha(panel, {{0, 1}})
                                            .Event(0.3F, [&relay] { relay.Action(); })
                                            .Then(kRestState));

    FreeBoostPopup::View view{.animator = popup.animator, .title = popup.title};
    AddRays(panel, "rays", {0, kPrizeRow}, 460);
    view.icon = AddIcon(panel, "prize", {0, kPrizeRow}, "", 250);
    AddBob(view.icon->GetNode());
    view.damage = AddValuePanel(panel, "damage", "icons/sword", 56);
    view.soul = AddValuePanel(panel, "soul", "icons/soul", 84);
    view.gems = AddValuePanel(panel, "gems", "icons/gem", 84);
    view.spawnLevel = AddCatPanel(panel, "spawn_level");
    view.spawnTime = AddCatPanel(panel, "spawn_time");

    // Dark, for the bright green of the amounts.
    Node& strip = AddPlate(panel, "strip", {0, -226}, {720, 150}, kNight).GetNode();
    view.description = AddLabel(strip, "description", {}, "", {.size = {660, 130}, .color = kCream});
    view.free = AddAnswers(panel, false);
    view.video = AddAnswers(panel, true);
    // The popup has to start hidden, because the controller makes no offers and gives no lesson
    // while it is active.
    popup.root.SetActive(false);
    return popup.root.Add<FreeBoostPopup>(std::move(view));
}

FreeBoostTutorial& AddLesson(Node& lessons) {
    // The layer catches the pointer, so that taps beside the lesson's own buttons do not reach the
    // game below.
    Node& root = AddLayer(lessons, "free_boost_lesson").SetCatchesPointer(true).SetActive(false);
    Node& first = AddLayer(root, "first_step");
    AddDimmer(first);
    Node& note = AddPanel(first, "note", {0, -200}, {1020, 340});
    AddGuide(note, {-345, 8});
    AddLabel(note, "message", {135, 8}, "A free boost!\nTap it before it goes.",
             {.style = Heading, .size = {660, 240}, .align = Left, .fontSize = 52});
    // A stand-alone copy of a slot's button, with the same size, colour and icon scale, so that it
    // can pass for the real one. Teach receives the real button and its picture.
    UIButton& boost = AddIconButton(first, "lesson_take", {}, {.color = Leaf, .size = kSlotSize});
    boost.Icon().GetNode().SetScale(1.25F);
    AddTapHand(boost.GetNode(), "hand", {20, -20});

    // OK hangs on the root and not on the first step, so it can be shown while that step is
    // hidden. It is renamed because AddOkButton calls its button "ok" here as in the popup.
    UIButton& ok = AddOkButton(root, {});
    ok.GetNode().SetActive(false).SetName("lesson_ok");
    AddTapHand(ok.GetNode(), "hand", {70, -20});
    return root.Add<FreeBoostTutorial>(FreeBoostTutorial::View{boost, ok, first});
}

}  // namespace

FreeBoostCtrl& BuildFreeBoosts(Node& hud, Node& popups, Node& lessons) {
    // Both slots share this layer, so hiding the controller's node hides them together and leaves
    // the popup and the lesson alone.
    Node& root = AddLayer(hud, "free_boosts");
    return root.Add<FreeBoostCtrl>(
        FreeBoostCtrl::View{{AddSlot(root, 1, {316, FromTop(440)}), AddSlot(root, 2, {316, FromTop(600)})},
                            AddOfferPopup(popups),
                            AddLesson(lessons)});
}

}  // namespace Pawlind
