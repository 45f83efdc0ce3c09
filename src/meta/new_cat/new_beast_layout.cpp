/*
 * Builds the new-cat reveal: two old cats spring apart, meet, and give way in a flash to the new
 * one, while a panel with its figures grows in. AddStage and AddDetails each create their nodes,
 * add tracks to one shared Clip and fill their part of the View. BuildNewBeastScr then stores the
 * clip as an animator state and gives the View to NewBeastScr, which has to supply the texts and
 * cats.
 */
#include "core/effects/new_beast_effect.h"
#include "core/theme/theme.h"
#include "engine/render/particle_system.h"
#include "merge/board/cat_figure.h"
#include "merge/main_plan.h"
#include "meta/new_cat/new_beast_scr.h"

namespace Pawlind {

using namespace theme;
using engine::Clip;
using engine::Ease;

namespace {

// The two old cats meet at this moment of the reveal.
constexpr float kMeet = 0.5F;
// The clip's length; every track must end by then, and the last ones to do so are the flash and
// the ShowRotate event.
constexpr float kRevealSeconds = 1;
// Shared by the old cats, the new cat and the pedestal, so that the new cat appears just where the
// old ones met.
constexpr Vec2 kFeet{0, -230};

// A side of -1 or 1 mirrors the path. The left cat starts at x -240, backs off to -330 and 50
// higher by 0.28 s, then rushes to 0 at kMeet. Its tilt goes from 12 to -10 degrees meanwhile, and
// the right cat's from -12 to 10.
engine::Figure& AddOldCat(Node& pair, Clip& clip, std::string name, float side) {
    engine::Figure& cat = AddCatFigure(pair, std::move(name), kFeet, 1.5F);
    clip.Move(cat.GetNode(), {{0, kFeet + Vec2{side * 240, 0}},
                              {0.28F, kFeet + Vec2{side * 330, 50}, Ease::OutQuad},
                              {kMeet, kFeet, Ease::InQuad}})
        .Rotate(cat.GetNode(), {{0, 0}, {0.28F, side * -12}, {kMeet, side * 10}});
    return cat;
}

void AddStage(Node& root, Clip& clip, NewBeastScr::View& view) {
    Node& stage = root.AddChild("stage", {0, 290});
    // The old cats and the result have a node each, so that the effect can handle them as two
    // groups.
    Node& pair = stage.AddChild("pair");
    AddGlow(pair, "glow", {0, -60}, 900, kSky);
    view.oldBeast1 = AddOldCat(pair, clip, "left", -1);
    view.oldBeast2 = AddOldCat(pair, clip, "right", 1);

    Node& result = stage.AddChild("result");
    AddRays(result, "rays", {}, 1300);
    AddGlow(result, "glow", {}, 800, kWhite);
    AddPicture(result, "pedestal", kFeet + Vec2{0, 44}, "board/battle_taken", {420, 420});
    view.currentBeast = AddCatFigure(result, "cat", kFeet, 2.3F);
    result.AddChild("particles").Add<engine::ParticleSystem>("new_cat");

    Node& flash = AddGlow(stage, "flash", {}, 1800, kWhite);
    // The effect lives on the stage, below the root that holds the animator, so the clip's events
    // can keep a reference to it.
    auto& effect = stage.Add<NewBeastEffect>(NewBeastEffect::View{flash, result, pair});
    // The result springs from 0.3 to full size between 0.5 and 0.85 s, under a flash that fades
    // until the end.
    clip.Scale(result, {{kMeet, 0.3F}, {kMeet + 0.35F, 1, Ease::OutBack}})
        .Alpha(flash, {{kMeet, 1}, {kRevealSeconds, 0, Ease::OutCubic}})
        .Event(kMeet, [&effect] { effect.ShowMergeObj(); })
        .Event(kRevealSeconds, [&effect] { effect.ShowRotate(); });
}

// Returns the amount's label, the only part that changes. At 260 wide and 280 apart, the three
// cards leave gaps of 20.
engine::Text& AddStatCard(Node& panel, std::string name, float x, const std::string& caption,
                          const std::string& icon, Tone tone) {
    Node& card = AddCard(panel, std::move(name), {x, -66}, {260, 230}, tone);
    AddLabel(card, "caption", {0, 78}, caption, {.style = Tag});
    AddIcon(card, "icon", {0, 10}, icon, 96);
    return AddLabel(card, "amount", {0, -64}, "", {.style = Number, .size = {230, 0}});
}

void AddDetails(Node& root, Clip& clip, NewBeastScr::View& view) {
    Node& panel = AddPanel(root, "details", {0, -330}, {940, 470});
    view.level = AddRibbon(panel, "level", {0, 222}, "", 480, Honey);
    view.name = AddLabel(panel, "name", {0, 108}, "", {.style = Heading, .size = {820, 0}, .fontSize = 56});
    view.damage = AddStatCard(panel, "damage", -280, "Damage", "icons/sword", Berry);
    view.rewardSoul = AddStatCard(panel, "soul", 0, "Reward", "icons/soul", Honey);
    view.rewardGem = AddStatCard(panel, "gems", 280, "Reward", "icons/gem", Sky);

    Node& next = AddCard(panel, "next", {380, 360}, {170, 210}, Plum);
    // The next cat is a night-coloured silhouette, which hints at its shape without giving it
    // away.
    view.nextBeast = AddCatFigure(next, "cat", {0, -46}, 0.56F).SetSilhouette(true);
    view.nextBeast->SetColor(kNight);
    AddLabel(next, "caption", {0, -68}, "Next", {.style = Tag});
    // The card itself goes into the View too, so that the screen can handle it as a whole.
    view.nextCard = next;
    // The panel stays invisible until the cats meet, then is opaque at 0.7 s and at full size at
    // 0.8 s.
    clip.Alpha(panel, {{kMeet, 0}, {kMeet + 0.2F, 1}})
        .Scale(panel, {{kMeet, 0.8F}, {kMeet + 0.3F, 1, Ease::OutBack}});
}

}  // namespace

NewBeastScr& BuildNewBeastScr(Node& screens) {
    Node& root = AddLayer(screens, "new_cat").SetActive(false);
    AddDimmer(root);
    AddDimmer(root, "deeper").SetAlpha(0.6F);
    NewBeastScr::View view;
    Clip reveal(kRevealSeconds);
    // Both calls must come before AddState and Add below, which take the finished clip and View.
    AddStage(root, reveal, view);
    AddDetails(root, reveal, view);
    AddRibbon(root, "ribbon", {0, 740}, "New Cat!", 700);

    view.close = AddCloseButton(root, "close", {450, 760});
    // It covers the buy button, which shows through the dimmer and would otherwise peep out beside it.
    view.yay = AddButton(root, "yay", {0, MainPlan::kUpperButtons}, {.size = {560, 150}, .label = "Yay!"});
    view.x2 = AddButton(root, "double", {0, -850}, {.label = "x2", .color = Plum, .icon = "icons/video"});
    // The state is named by NewBeastScr's own constant, so the screen and the animator agree on
    // what to play.
    view.reveal = root.Add<engine::Animator>().AddState(NewBeastScr::kMergeTrigger, reveal);
    return root.Add<NewBeastScr>(view);
}

}  // namespace Pawlind
