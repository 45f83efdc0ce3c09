/*
 * Builds the Big Cat popup, hidden, with the current cat beside the larger offered one, and adds
 * the HUD button that opens it. A small behaviour shows or hides that button each frame by the
 * tutorial flag. The HUD must exist first, as the button is placed in its right column.
 */
#include "core/screens/screen_manager.h"
#include "core/theme/theme.h"
#include "merge/board/cat_figure.h"
#include "merge/board/game_manager.h"
#include "merge/hud/ui_manager.h"
#include "meta/big_cat/big_beast_src.h"

namespace Pawlind {

using namespace theme;

namespace {

// Keeps a button away until the first tutorial, which a gift cat would upset, has let go of the board.
class ShownAfterTutorial : public engine::Behaviour {
public:
    explicit ShownAfterTutorial(Node& button) : _button(button) {}

    void OnFrame() override { _button->SetActive(!GameManager::Instance()->isFirstTime); }

private:
    engine::Ref<Node> _button;
};

BigBeastSrc::CatCard FurnishCard(Node& card, float catScale) {
    const Vec2 size = card.Size();
    // Positions count from the card's centre, so the bottom edge is at minus half the height.
    // Measuring from it sets both cards alike: the dps line is at -177 on the card 470 high and at
    // -252 on the one 620 high.
    const float floor = -size.y / 2;
    return {.cat = AddCatFigure(card, "cat", {0, floor + 170}, catScale),
            .level = AddLabel(card, "level", {0, floor + 120}, "", {.style = Title, .fontSize = 52}),
            .dps = AddLabel(card, "dps", {0, floor + 58}, "", {.style = Number, .size = {size.x - 40, 0}})};
}

void AddOpener() {
    const HudView& hud = UIManager::Instance()->View();
    UIButton& opener =
        AddHudOpener(hud, HudPlace::Right, "open_big_cat", "icons/boost_spawn_level", "Big Cat");
    opener.clicked.Connect([] { ScreenManager::Instance()->ActiveScreen(SCREEN::BIG_BEAST); });
    // It sits on the column and not on the button, as it has to keep running while the button is
    // hidden.
    hud.rightColumn->Add<ShownAfterTutorial>(opener.GetNode());
}

}  // namespace

BigBeastSrc& BuildBigCatOffer(Node& screens) {
    const Popup popup =
        AddPopup(screens, "big_cat", {.size = {980, 1100}, .title = "Big Cat", .color = Honey});
    Node& panel = popup.panel;
    BigBeastSrc::View view{.close = popup.close};
    view.current = FurnishCard(AddCard(panel, "current", {-270, 110}, {330, 470}, Sky), 1.1F);
    Node& offered = AddCard(panel, "offered", {200, 120}, {470, 620}, Honey);
    AddRays(offered, "rays", {0, 70}, 460, kWhite);
    view.offered = FurnishCard(offered, 1.7F);
    AddPulse(AddIcon(panel, "arrow", {-70, 130}, "ui/arrow_right", 130).GetNode(), 1.15F);
    AddLabel(panel, "caption", {0, -255}, "Watch a video and this cat is yours!",
             {.style = Heading, .size = {860, 0}});
    view.watchVideo = AddButton(panel, "watch", {0, -400},
                                {.size = {480, 150}, .label = "Free", .color = Plum, .icon = "icons/video"});
    AddOpener();
    return popup.root.SetActive(false).Add<BigBeastSrc>(view);
}

}  // namespace Pawlind
