/*
 * Builds the ascend screen under one layer that starts inactive: the info popup, the question, the
 * reward popup, the wheel and a confetti transition. The helpers write the widgets they make into
 * one shared AscendScr::View, so they must all run before AscendScr is created from it. Labels
 * built with empty text wait for the screen to fill them. The tooltips are wired last, because
 * their handlers call the finished screen.
 */
#include "core/theme/theme.h"
#include "engine/render/particle_system.h"
#include "engine/ui/pointer.h"
#include "merge/board/cat_figure.h"
#include "meta/ascend/ascend_scr.h"
#include "meta/ascend/ascend_wheel_scr.h"
#include "meta/common/gem_terms.h"
#include "platform/format.h"

namespace Pawlind {

using namespace theme;

namespace {

// A winged cat rising out of the clouds.
void AddHeavens(Node& panel, Vec2 at, int catId) {
    Node& sky = AddPicture(panel, "heavens", at, "ascend/heavens").GetNode();
    AddRays(sky, "rays", {0, 10}, 460, kWhite);
    // Wings and cat hang from one node, so that the bob moves them together while the wings pulse
    // on their own.
    Node& angel = sky.AddChild("angel", {0, 10});
    AddPulse(AddPicture(angel, "wings", {0, 10}, "ascend/wings").GetNode(), 1.06F, 1.6F);
    DressAs(AddCatFigure(angel, "cat", {0, -160}, 1.4F), catId);
    AddBob(angel, 16, 3);
}

// Returns the empty text label for the view. The name matters, as BuildAscendScreen finds the row
// by it later. The info mark is only a picture; the press is taken by the whole row, through
// ExplainOnPress.
engine::Text& AddRewardRow(Node& panel, std::string name, float y, const std::string& icon) {
    Node& row = AddListRow(panel, std::move(name), {0, y}, {860, 128});
    AddIcon(row, "icon", {-350, 2}, icon, 104);
    AddIcon(AddPicture(row, "help", {364, 2}, Art("round", Sky), {76, 76}).GetNode(), "icon", {0, 3},
            "icons/info", 46);
    return AddLabel(row, "text", {20, 2}, "", {.style = Heading, .size = {580, 0}, .align = Left});
}

// Fills the view with the widgets of the first popup and returns its panel, so that the caller can
// find the reward rows in it. Unlike the other two popups, this one is not switched off here, so
// it is not hidden by a flag of its own when the layer is activated.
Node& AddInfo(Node& root, AscendScr::View& view) {
    const Popup popup = AddPopup(root, "info",
                                 {.size = {980, 1440},
                                  .title = "Ascend",
                                  .color = Plum,
                                  .showState = AscendScr::kShowState,
                                  .hideState = AscendScr::kHideState});
    Node& panel = popup.panel;
    view.info = popup.animator;
    view.close = popup.close;
    AddHeavens(panel, {0, 365}, 0);
    Node& total = AddCard(panel, "total", {0, 100}, {620, 124}, Honey);
    AddLabel(total, "caption", {-270, 4}, "Total DPS bonus", {.style = Tag, .align = Left, .fontSize = 34});
    view.totalBonus = AddLabel(total, "percent", {160, 4}, "", {.style = Title, .size = {240, 0}});
    AddLabel(panel, "story", {0, -8}, "Start again, with cats that are stronger for ever.",
             {.style = Caption});
    view.gain = AddRewardRow(panel, "gain", -115, "icons/boost_damage");
    view.soul = AddRewardRow(panel, "soul", -255, "icons/soul_sack");
    view.minimum = AddLabel(panel, "minimum", {0, -385}, "", {.size = {860, 0}, .color = kPlumInk});

    // The pulse is on a holder, so that it does not fight the button's own press.
    Node& holder = panel.AddChild("pulse", {-220, -545});
    view.ascendPulse = AddPulseSwitch(holder);
    view.ascend =
        AddButton(holder, "free", {}, {.size = {400, 170}, .label = "Ascend", .icon = "icons/ascend"});
    // The price is read from GemTerms once, while building. AddConfirm reads the same field, so
    // the button and the question name the same number.
    view.ascendByGem = AddButton(panel, "by_gems", {220, -545},
                                 {.size = {400, 170},
                                  .label = "Ascend x2",
                                  .color = Sky,
                                  .currency = "icons/gem",
                                  .price = std::to_string(GemTerms::Instance().prices.doubleAscend)});
    // No item that pays for an ascend can be won yet.
    view.ascendByItem = AddButton(panel, "by_item", {0, -790}, {.label = "Use Item", .color = Plum});
    view.ascendByItem->GetNode().SetActive(false);

    // Its position is left at zero because ExplainOnPress moves it on each press. It has the same
    // parent as the reward rows, which lets it use their coordinates as they are.
    const Tooltip tooltip = AddTooltip(panel, "tip", {}, {760, 150});
    view.tooltip = tooltip.root;
    view.tooltipText = tooltip.text;
    return panel;
}

// Builds the question that stands between the ascend buttons and the ascend itself. It has no
// close button, so Cancel and OK are its two answers. Its show and hide states are separate from
// those that the info and reward popups share.
void AddConfirm(Node& root, AscendScr::View& view) {
    const Popup popup = AddPopup(root, "question",
                                 {.size = {860, 860},
                                  .title = "Ascend now?",
                                  .color = Plum,
                                  .closeButton = false,
                                  .showState = AscendScr::kConfirmShowState,
                                  .hideState = AscendScr::kConfirmHideState});
    Node& panel = popup.panel;
    AddRays(panel, "rays", {0, 190}, 380, kPlum);
    AddBob(AddIcon(panel, "icon", {0, 190}, "icons/ascend", 230).GetNode());
    Node& terms = AddColumn(panel, "terms", {0, -75}, 0);
    AddLabel(terms, "text", {},
             "Your cats, soul, upgrades and enemies start again. You keep your gems and every DPS bonus.",
             {.size = {720, 170}});
    // The gem line is a node of its own in the view, so the screen can switch it apart from the
    // terms above it.
    view.confirmPrice = terms.AddChild("price", {}, {720, 70});
    AddAmount(*view.confirmPrice, "gems", {}, "icons/gem",
              platform::Format("{0} for twice the bonus", GemTerms::Instance().prices.doubleAscend));
    view.cancel = AddButton(panel, "cancel", {-190, -300}, {.label = "Cancel", .color = Berry});
    view.ok = AddButton(panel, "ok", {190, -300}, {.label = "OK"});
    view.confirm = popup.animator;
    popup.root.SetActive(false);
}

// The card is 420 wide, so the callers' x of -220 and 220 leave a gap of 20 between the pair: one
// ends at -10 and the other starts at 10. The returned amount label is empty until the screen
// fills it.
engine::Text& AddGainCard(Node& panel, std::string name, float x, const std::string& caption,
                          const std::string& icon) {
    Node& card = AddCard(panel, std::move(name), {x, -150}, {420, 300}, Plum);
    AddLabel(card, "caption", {0, 106}, caption, {.style = Tag, .fontSize = 34});
    AddIcon(card, "icon", {0, 18}, icon, 128);
    return AddLabel(card, "amount", {0, -84}, "", {.style = Title, .size = {380, 0}, .fontSize = 52});
}

// It stands low, so that the quest's banner and the toast of the ascend, which come with it, leave its
// ribbon and its cat in sight.
void AddReward(Node& root, AscendScr::View& view) {
    const Popup popup = AddPopup(root, "ascended",
                                 {.size = {980, 1220},
                                  .title = "Ascended!",
                                  .color = Honey,
                                  .closeButton = false,
                                  .showState = AscendScr::kShowState,
                                  .hideState = AscendScr::kHideState,
                                  .at = {0, -150}});
    AddHeavens(popup.panel, {0, 260}, 2);
    view.rewardBonus = AddGainCard(popup.panel, "bonus", -220, "DPS bonus", "icons/boost_damage");
    view.rewardSoul = AddGainCard(popup.panel, "soul", 220, "Soul", "icons/soul_sack");
    // With no close button, this is the popup's only button, and its label leads on to the wheel.
    view.rewardOk = AddButton(popup.panel, "to_wheel", {0, -440},
                              {.size = {560, 160}, .label = "Lucky Wheel", .icon = "icons/wheel"});
    view.reward = popup.animator;
    popup.root.SetActive(false);
}

// Shows the tooltip while the row is held and hides it on release. The text is captured by value,
// as the parameter is gone by the time of a press. Row, tooltip and screen are captured by
// reference, so they must live as long as the connections do.
void ExplainOnPress(Node& row, Node& tooltip, AscendScr& screen, const std::string& text) {
    auto& press = row.Add<engine::PressArea>();
    press.pressed.Connect(screen, [&row, &tooltip, &screen, text] {
        // Placed before it is shown, 50 above the row's own position: the row at y -115 puts it at
        // -65. This holds only while row and tooltip share a parent.
        tooltip.SetAnchoredPosition(row.AnchoredPosition() + Vec2{0, 50});
        screen.ShowToolTipReward(text);
    });
    press.released.Connect(screen, [&screen] { screen.HideTooltip(); });
}

}  // namespace

// Puts the screen together in a fixed order: the widgets, then AscendScr, then the tooltips that
// need both.
AscendScr& BuildAscendScreen(Node& screens) {
    Node& root = AddLayer(screens, "ascension").SetActive(false);
    AscendScr::View view;
    Node& info = AddInfo(root, view);
    AddConfirm(root, view);
    AddReward(root, view);
    view.wheel = BuildAscendWheel(root);
    // Kept inactive, so the confetti does not show along with the rest of the screen when the
    // layer is activated.
    view.transition = root.AddChild("transition", {0, 200}).SetScale(1.6F).SetActive(false);
    view.transition->Add<engine::ParticleSystem>("confetti");

    // The view is passed without a move, since its tooltip is read again below.
    auto& screen = root.Add<AscendScr>(view);
    // The result of Find is dereferenced at once, so "gain" and "soul" must match the names that
    // AddInfo gives the rows.
    ExplainOnPress(*info.Find("gain"), *view.tooltip, screen,
                   "Every cat deals this much more damage, for good. Beat more enemies to raise it.");
    ExplainOnPress(*info.Find("soul"), *view.tooltip, screen,
                   "You start again with this much soul, in place of what you hold now.");
    return screen;
}

}  // namespace Pawlind
