/*
 * Builds the full-screen reveal that presents rewards on two equal cards taking turns in the
 * middle. Each of the animator's two states flips one card in, throws the other out, and then
 * calls Top1In or Top2In on the reveal. BuildReveal gathers the widgets in a RewardReveal::View,
 * makes the reveal from it, and adds the states after that because their callbacks need the
 * reveal. Names and amounts start empty, and the root and both cards start inactive.
 */
#include "battle_menus/common/menu_art.h"
#include "battle_menus/reveal/monster_fade.h"
#include "battle_menus/reveal/panel_receive.h"
#include "core/theme/theme.h"
#include "engine/figure/figure.h"
#include "engine/motion/animator.h"
#include "engine/render/particle_system.h"

namespace battle {
namespace {

using namespace Pawlind::theme;
using engine::Clip;
using engine::Ease;

constexpr Vec2 kCardPlace{0, 170};
// The origin of the name lines, which the reveal places by the length of the name.
constexpr Vec2 kNamePlace{140, -380};
constexpr float kDealSeconds = 0.4f;
// When the card before has left the screen.
constexpr float kThrownSeconds = 0.3f;

// Gives the card two layers over the same place: a beast with its medals, and an icon with an
// amount for other rewards. MonsterFade gets both, so a single card can serve either kind.
MonsterFade& AddRewardCard(Node& parent, std::string name) {
    Node& card = AddCard(parent, std::move(name), {}, {580, 720}).SetActive(false);
    AddGlow(card, "glow", {0, 60}, 560, kWhite);
    Node& beast = AddLayer(card, "beast");
    Node& other = AddLayer(card, "other");
    AddGlow(other, "halo", {0, 60}, 540);
    return card.Add<MonsterFade>(MonsterFade::View{
        .face = card.Get<engine::Image>(),
        .animPart = beast,
        .skeletonGraphic = FitBeastByHeight(AddPortrait(beast, "figure", {0, 70}, "", {.size = 480}), 1.1f),
        .amountTxt = AddAmount(beast, "medals", {0, -255}, kMedalIcon, "", 72),
        .iconPart = other,
        .img = AddIcon(other, "icon", {0, 60}, "", 250),
        .amountTxt2 =
            AddLabel(other, "amount", {0, -220}, "", {.style = Title, .size = {500, 0}, .fontSize = 84})});
}

// The new card flips up from the middle while the last one is thrown aside.
Clip Deal(Node& in, Node& out, engine::ParticleSystem& confetti) {
    Clip clip(kDealSeconds);
    // The cards are reused, so the clip has to undo the last throw: the lone Move key at 0 brings
    // the incoming card back to the middle from (-950, 120), where it ended when it was thrown
    // out. Its scale and angle restart from their own first keys. The throw ends at 0.25 s and the
    // flip at 0.4 s.
    clip.Squash(in, {{0, {0.05f, 0.6f}}, {kDealSeconds, {1, 1}, Ease::OutBack}})
        .Move(in, {{0, {}}})
        .Rotate(in, {{0, -14}, {kDealSeconds, 0, Ease::OutBack}})
        .Move(out, {{0, {}}, {0.25f, {-950, 120}, Ease::InQuad}})
        .Rotate(out, {{0, 0}, {0.25f, 25}})
        .Event(0.1f, [&confetti] { confetti.Play(); });
    return clip;
}

// The name ends at the line's origin, and the amount follows it.
engine::Text& AddName(Node& line) {
    return AddLabel(line, "name", {}, "", {.style = Title, .align = Right, .fontSize = 60});
}

engine::Text& AddCount(Node& line, float x) {
    return AddLabel(line, "count", {x, 0}, "",
                    {.style = Title, .align = Left, .fontSize = 60, .color = kHoney});
}

void AddCaptions(Node& root, RewardReveal::View& view) {
    Node& beast = AddLayer(root, "beast_caption");
    AddRibbon(beast, "header", {0, 690}, "New Medals!", 760, Honey);
    Node& names = beast.AddChild("names", kNamePlace);
    // The line hangs under a node fixed at kNamePlace, so it can be shifted to suit a name without
    // losing its origin. The rarity is a sibling of the line and does not move along with it.
    Node& line = names.AddChild("line");
    AddIcon(line, "medal", {62, 0}, kMedalIcon, 80);
    Node& rarity = names.AddChild("rarity");
    view.beastBlock = beast;
    view.namePart = line;
    view.nameTxt = AddName(line);
    // The medal, 80 wide around x 62, covers 22 to 102, so the count starts at 110. The other
    // caption has no medal, and its count starts at 24.
    view.amountTxt = AddCount(line, 110);
    view.rarityParent = rarity;
    view.rarityTxt = AddLabel(rarity, "label", {-78, -12}, "", {.style = Number, .align = Right});
    view.processSlider = AddProgressBar(beast, "progress", {0, -500}, {.size = {620, 72}});

    Node& other = root.AddChild("other_caption", kNamePlace + Vec2{40, 0}).AddChild("line");
    view.namePart2 = other;
    view.nameTxt2 = AddName(other);
    view.amountTxt2 = AddCount(other, 24);
}

// Reveal must be constructible from a RewardReveal::View and offer Top1In, Top2In and OnClick.
// Both reveal classes share this layout.
template <class Reveal>
Reveal& BuildReveal(Node& parent, std::string name) {
    Node& root = AddLayer(parent, std::move(name)).SetActive(false);
    AddPicture(root, "backdrop", {}, "ui/page_plum", engine::kCanvasSize).GetNode().SetOpaque(true);
    AddRays(root, "rays", kCardPlace, 1400);
    Node& cards = root.AddChild("cards", kCardPlace);
    RewardReveal::View view{.monsterFades = {AddRewardCard(cards, "card0"), AddRewardCard(cards, "card1")}};
    auto& confetti = root.AddChild("confetti", kCardPlace)
                         .Add<engine::ParticleSystem>("confetti", engine::ParticleSystem::Start::Manually);
    AddCaptions(root, view);
    AddPulse(AddLabel(root, "hint", {0, -740}, "Tap to continue", {.style = Number}).GetNode());

    Node& first = view.monsterFades[0]->GetNode();
    Node& second = view.monsterFades[1]->GetNode();
    // Has to be set before the reveal is made, because the reveal is constructed from this view.
    view.anim = root.Add<engine::Animator>(engine::TimeBase::Real);
    auto& reveal = root.Add<Reveal>(view);
    view.anim->AddState(RewardReveal::kCardStates[0],
                        Deal(first, second, confetti).Event(kThrownSeconds, [&reveal] { reveal.Top1In(); }));
    view.anim->AddState(RewardReveal::kCardStates[1],
                        Deal(second, first, confetti).Event(kThrownSeconds, [&reveal] { reveal.Top2In(); }));
    AddTapArea(root, "next").clicked.Connect(reveal, &Reveal::OnClick);
    return reveal;
}

}  // namespace

PanelReceive2& BuildPanelReceive2(Node& parent) {
    return BuildReveal<PanelReceive2>(parent, "reveal");
}

PanelReceive& BuildPanelReceive(Node& parent) {
    return BuildReveal<PanelReceive>(parent, "sample_reveal");
}

}  // namespace battle
