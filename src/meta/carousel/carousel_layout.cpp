/*
 * Lays out the mode carousel: the painted cards, the mode's name, a blurb and two arrows. The
 * cards and labels go into the view of a DragBattle, which turns them. The arrows call the same
 * steps as a swipe, and the blurb follows the carousel's signal. Names, painters and blurbs are
 * all looked up by mode number, so their orders must agree with DragBattle::Mode.
 */
#include "core/theme/theme.h"
#include "engine/figure/figure.h"
#include "meta/carousel/drag_battle.h"
#include "meta/common/showcase.h"

namespace Pawlind {

using namespace theme;

namespace {

constexpr float kCardRow = 130;

// Indexed by mode: arena, tile monster, crush.
constexpr std::array kBlurbs{"Coming soon", "Match three tiles and win prizes",
                             "Lead your team and topple the gate"};

engine::Figure& AddBeast(Node& art, const std::string& beast, Vec2 at, float size) {
    return AddPortrait(art, beast, at, "beasts/" + beast, {.size = size, .animation = "idle"});
}

void PaintArena(Node& art) {
    AddPicture(art, "scene", {}, "modes/arena");
    AddRays(art, "rays", {0, 20}, 540, kWhite);
    AddBob(AddIcon(art, "trophy", {0, 20}, "icons/trophy", 230).GetNode());
    AddBeast(art, "valkyrie", {-140, -270}, 280).SetMirrored(true);
    AddBeast(art, "chaos", {145, -280}, 270);
    // Goes with the Enter button, which the carousel hides for this mode.
    AddIcon(art, "lock", {0, -450}, "icons/lock", 130);
}

void PaintTileMonster(Node& art) {
    AddPicture(art, "scene", {}, "modes/tile_monster");
    for (const float side : {-1.F, 0.F, 1.F}) {
        // The three tiles form an arch: x is -165, 0 and 165, y is 276, 320 and 276, and the outer
        // two lean 13 degrees outwards. The last bob value differs too, at 2.1, 2.4 and 2.7, so
        // that they do not move in step.
        Node& tile = AddPicture(art, "tile", {side * 165, 320 - side * side * 44}, "modes/tile").GetNode();
        AddIcon(tile, "face", {0, 10}, "icons/heart", 100);
        AddBob(tile.SetRotation(side * -13), 12, 2.4F + side * 0.3F);
    }
    AddMascot(art, "cat", {0, -110}, 4, "Sit_Knead", 1.45F);
}

void PaintCrush(Node& art) {
    AddPicture(art, "scene", {}, "modes/crush");
    AddIcon(art, "gate", {125, 185}, "battle_field/gate_enemy_tower", 400);
    AddBeast(art, "magmus", {150, -90}, 230);
    AddBeast(art, "robin_hood", {-165, 20}, 220).SetMirrored(true);
    AddBeast(art, "sieg_fried", {-70, -265}, 390).SetMirrored(true);
}

void AddCards(Node& area, DragBattle::View& view) {
    // The order is left, right, centre, since slot 2 is the featured one. A step of 1 therefore
    // takes the centre card to the left, the left card round to the right and the right card to
    // the centre. Each card starts in the slot of its mode, which puts crush in the centre.
    const std::vector<Vec2> slots{{-424, kCardRow}, {424, kCardRow}, {0, kCardRow}};
    const std::array names{"arena", "tile_monster", "crush"};
    const std::array painters{PaintArena, PaintTileMonster, PaintCrush};
    Node& cards = area.AddChild("cards");
    for (std::size_t mode = 0; mode < slots.size(); ++mode) {
        // The art is shrunk to two thirds and the featured card enlarged by 1.5, which cancel out.
        // Side cards show it at a third of its size, 0.5 / 1.5.
        Node& card = cards.AddChild(names.at(mode), slots[mode], {400, 660});
        // The pictures are drawn at the size that they have when featured.
        painters.at(mode)(card.AddChild("art").SetScale(1 / BattleItem::kFeaturedScale));
        view.cards.emplace_back(
            card.Add<BattleItem>(static_cast<int>(mode), DragBattle::kModeNames.at(mode), slots));
    }
}

}  // namespace

DragBattle& BuildModeCarousel(Node& area, UIButton& enter) {
    Node& root = AddLayer(area, "modes");
    AddRays(root, "rays", {0, kCardRow}, 1500, kPlum.WithAlpha(0.7F));
    DragBattle::View view{.enter = enter};
    AddCards(root, view);
    view.modeName = AddRibbon(root, "mode", {0, -490}, "", 700, Honey);
    // Starts with the text of the last mode, the one that is featured first.
    engine::Text& blurb =
        AddLabel(root, "blurb", {0, -610}, kBlurbs.back(), {.style = Number, .outline = kNight});
    UIButton& previous = AddPictureButton(root, "previous", {-430, -480}, "ui/arrow_left", {110, 110});
    UIButton& next = AddPictureButton(root, "next", {430, -480}, "ui/arrow_right", {110, 110});

    auto& carousel = root.Add<DragBattle>(view);
    // The left arrow brings in the card on the left, which means moving the cards to the right, as
    // a swipe to the right does.
    previous.clicked.Connect(carousel, &DragBattle::DragRight);
    next.clicked.Connect(carousel, &DragBattle::DragLeft);
    carousel.modeChanged.Connect(
        blurb, [&blurb](int mode) { blurb.SetText(kBlurbs.at(static_cast<std::size_t>(mode))); });
    return carousel;
}

}  // namespace Pawlind
