/*
 * Builds the beast detail popup and hands its widgets to the panel behaviour that runs it. The
 * helpers add the popup's regions one by one and store what they make in a shared Panel::View.
 * Once the view is full it is moved into a Panel on the popup's root, and the buttons are
 * connected after that, because their handlers belong to that Panel. Names, numbers and beast
 * pictures are left empty here, and the popup starts inactive.
 */
#include "battle/data/constant.h"
#include "battle_menus/beasts/beast_info_home_panel.h"
#include "battle_menus/beasts/beast_traits.h"
#include "battle_menus/common/menu_art.h"
#include "core/theme/theme.h"
#include "engine/figure/figure.h"
#include "engine/render/particle_system.h"

namespace battle {
namespace {

using namespace Pawlind::theme;
using Panel = BeastInfoHomePanel;

constexpr float kWidth = 900;
constexpr float kStageY = 500;
// The skill page and the stat page share this rectangle, so they overlap when both are active. A
// height of 490 around -150 spans 95 to -395, which fits between the totals, ending at 110, and
// the level row, starting at -409.
constexpr Vec2 kContentPlace{0, -150};
constexpr Vec2 kContentSize{kWidth, 490};
constexpr int kAbilityIcons = 4;
constexpr int kSkillCards = 4;
constexpr int kStatRows = 9;

// Four places down each side of the stage.
MonsterAtributeView& AddTrait(Node& stage, std::string name, float side, int row) {
    // `side` is -1 for the left and 1 for the right. Rows step by 104 for discs of 100, so row 0
    // stands at 204 and row 3 at -108. That last disc ends at -158, just above the arrow buttons,
    // whose top is at -168.
    const Vec2 at{side * 382, 204 - 104 * static_cast<float>(row)};
    Node& disc = AddPicture(stage, std::move(name), at, Art("round", Cream), {100, 100}).GetNode();
    // The view goes on the disc and not on the icon, so hiding a trait hides its disc as well.
    return disc.Add<MonsterAtributeView>(AddIcon(disc, "icon", {0, 4}, "", 74));
}

void AddStage(Node& panel, Panel::View& view) {
    view.beastBgImg = AddPicture(panel, "stage", {0, kStageY}, "", {kWidth, 560});
    Node& stage = view.beastBgImg->GetNode();
    view.classRoundImg = AddIcon(stage, "emblem", {0, 40}, "", 420);
    view.classRoundImg->GetNode().SetAlpha(0.22f);
    // Clear of the traits at either side.
    view.skeletonGraphic = FitBeastByHeight(AddPortrait(stage, "figure", {0, 4}, "", {.size = 410}), 1.4f);
    view.stars = AddStarRow(stage, "stars", {0, -228}, Constant::kMaxStar, 76);
    view.elementImg = AddTrait(stage, "element", -1, 0);
    view.classImg = AddTrait(stage, "class", -1, 1);
    view.genderImg = AddTrait(stage, "gender", -1, 2);
    view.moveImg = AddTrait(stage, "movement", -1, 3);
    // The abilities are stored from top to bottom, so an index in abilityImgs is also the row on
    // the right side.
    for (int i = 0; i < kAbilityIcons; ++i)
        view.abilityImgs.emplace_back(AddTrait(stage, fmt::format("ability{}", i), 1, i));
    view.prevButton = AddPictureButton(stage, "previous", {-382, -218}, "ui/arrow_left", {100, 100});
    view.nextButton = AddPictureButton(stage, "next", {382, -218}, "ui/arrow_right", {100, 100});
}

// `stat` names the node and also completes the picture name: "atk" needs a picture called
// battle_icons/stat_atk.
engine::Text& AddTotal(Node& panel, const std::string& stat, float x) {
    Node& well = AddDarkWell(panel, stat, {x, 158}, {290, 96});
    AddIcon(well, "icon", {-92, 0}, "battle_icons/stat_" + stat, 76);
    return AddLabel(well, "total", {38, 0}, "", {.style = Number, .size = {180, 0}, .fontSize = 44});
}

SkillHomeInfoItemView& AddSkillCard(Node& page, int index) {
    // Subtracting 1.5 centres four cards: x becomes -342, -114, 114 and 342, and the outer edges
    // reach 450, half of kWidth. The 1.5 is half of kSkillCards - 1, so the two must change
    // together.
    const Vec2 at{(static_cast<float>(index) - 1.5f) * 228, 108};
    Node& card = AddCard(page, fmt::format("skill{}", index), at, {216, 274});
    // Filled by position, so the order must stay that of the View's fields: name, background,
    // icon. The background is the card's own image, which SetUp later swaps for the locked or
    // unlocked art.
    const SkillHomeInfoItemView::View view{
        AddLabel(card, "name", {0, -70}, "", {.size = {192, 80}, .fontSize = 30}), card.Get<engine::Image>(),
        AddIcon(card, "icon", {0, 46}, "", 140)};
    Node& star = AddIcon(card, "star", {-76, 106}, "icons/star", 70).GetNode();
    AddLabel(star, "count", {0, -4}, std::to_string(index + 1), {.style = Tag});
    // The same index + 1 is printed on the star and given to the view as the star count that
    // unlocks the skill, so the third card belongs to three stars.
    return card.Add<SkillHomeInfoItemView>(view, index + 1);
}

void AddSkillPage(Node& panel, Panel::View& view) {
    Node& page = panel.AddChild("skills", kContentPlace, kContentSize);
    for (int i = 0; i < kSkillCards; ++i) view.skillHomeInfoItemViews.emplace_back(AddSkillCard(page, i));
    Node& well = AddWell(page, "efficacy", {0, -144}, {kWidth, 202});
    view.elementImg2 = AddIcon(well, "icon", {-340, 0}, "", 150);
    view.classTxt =
        AddLabel(well, "title", {-230, 56}, "", {.style = Heading, .align = Left, .fontSize = 40});
    view.affinity1Txt = AddLabel(well, "deals", {-230, 0}, "", {.align = Left, .fontSize = 34});
    view.affinity2Txt = AddLabel(well, "takes", {-230, -52}, "", {.align = Left, .fontSize = 34});
    // The order of the calls sets the order in `contents`: the skill page is added first and the
    // stat page second.
    view.contents.emplace_back(page);
}

engine::Button& AddStatPage(Node& panel, Panel::View& view) {
    Node& page = AddWell(panel, "stats", kContentPlace, kContentSize);
    for (int i = 0; i < kStatRows; ++i) {
        // Nine rows at a step of 47 run from 208 down to -168, which leaves room for the hint at
        // -213. A stripe is as high as the step, so it fills its row exactly.
        Node& row = page.AddChild(fmt::format("row{}", i), {0, 208 - 47 * static_cast<float>(i)});
        if (i % 2 == 0) AddPlate(row, "stripe", {}, {kWidth - 30, 47}, kWhite.WithAlpha(0.5f));
        // The return type must be spelled out: a deduced one would drop the reference and try to
        // copy the text widget.
        const auto add = [&](const char* name, float x, Align align, Color color) -> engine::Text& {
            return AddLabel(row, name, {x, 0}, "", {.align = align, .fontSize = 32, .color = color});
        };
        view.statInfoItemViews.push_back({add("name", -410, Left, kSoftInk), add("total", 100, Right, kInk),
                                          add("more", 260, Right, kLeafInk),
                                          add("percent", 410, Right, kSkyInk)});
    }
    AddLabel(page, "hint", {0, -213}, "Tap for more", {.style = Caption, .fontSize = 28});
    view.contents.emplace_back(page);
    // The button covers the page as a whole, and it is returned because the Panel that handles its
    // click does not exist yet.
    return page.Add<engine::Button>();
}

// What is held, then "/" and what the next step costs.
std::pair<engine::Text&, engine::Text&> AddCost(Node& row, const std::string& icon) {
    Node& pill = AddPicture(row, "cost", {-62, 0}, "ui/pill_dark", {340, 72}).GetNode();
    AddIcon(row, "icon", {-222, 0}, icon, 88);
    Node& line = AddRow(pill, "line", {22, 0}, 0);
    // A braced list is evaluated from left to right, so "held" is sure to be added to the row
    // before "needed". Arguments of an ordinary call would not promise that order.
    return {AddLabel(line, "held", {}, "", {.style = Number, .fontSize = 32}),
            AddLabel(line, "needed", {}, "", {.style = Number, .fontSize = 32, .color = kHoney})};
}

void AddGrowthRows(Node& panel, Panel::View& view) {
    // Level Up and Join take this same place in one row, so they overlap if both are active.
    // Evolve uses it in the row below and so lines up with them.
    constexpr Vec2 kButtonPlace{285, 0};
    constexpr Vec2 kButtonSize{300, 112};
    Node& level = AddListRow(panel, "levelling", {0, -478}, {kWidth, 138});
    AddLabel(level, "caption", {-358, 34}, "Level", {.style = Caption});
    view.levelTxt =
        AddLabel(level, "level", {-358, -16}, "", {.style = Title, .size = {160, 0}, .fontSize = 58});
    // The pair holds references, so these names stand for the labels themselves and not for
    // copies.
    const auto [exp, expPrice] = AddCost(level, "battle_icons/reward_exp");
    view.curExpTxt = exp;
    view.maxExpTxt = expPrice;
    view.levelUpBtn = AddButton(level, "level_up", kButtonPlace, {.size = kButtonSize, .label = "Level Up"});
    view.joinTeamBtn =
        AddButton(level, "join", kButtonPlace, {.size = kButtonSize, .label = "Join", .color = Sky});

    Node& stars = AddListRow(panel, "evolving", {0, -626}, {kWidth, 138});
    AddIcon(stars, "stars", {-358, 2}, "icons/stars", 116);
    const auto [medals, medalPrice] = AddCost(stars, kMedalIcon);
    view.curMedalTxt = medals;
    view.maxMedalTxt = medalPrice;
    view.evolveBtn = AddButton(stars, "evolve", kButtonPlace, {.size = kButtonSize, .color = Honey});
}

// `effect` names both the node and the particle effect. The burst lies at the centre of the stage
// and waits for the button. It plays on the click itself, without regard to what the panel's own
// handler does.
void AddBurst(Node& panel, const char* effect, Pawlind::UIButton& button) {
    auto& burst = panel.AddChild(effect, {0, kStageY})
                      .Add<engine::ParticleSystem>(effect, engine::ParticleSystem::Start::Manually);
    button.clicked.Connect(burst, &engine::ParticleSystem::Play);
}

void Connect(const Popup& popup, Panel& detail, engine::Button& statPage) {
    // The widgets are read back from the panel because the view they were gathered in has been
    // moved away.
    const Panel::View& view = detail.Widgets();
    view.levelUpBtn->clicked.Connect(detail, [&detail] { detail.LevelUp(); });
    view.joinTeamBtn->clicked.Connect(detail, &Panel::JoinTeam);
    view.evolveBtn->clicked.Connect(detail, &Panel::Evolve);
    view.prevButton->clicked.Connect(detail, &Panel::ClickPrevBtn);
    view.nextButton->clicked.Connect(detail, &Panel::ClickNextBtn);
    view.closeBtn->clicked.Connect(detail, &Panel::Close);
    statPage.clicked.Connect(detail, &Panel::ClickStatsBg);
    // This relies on the popup having a node named "dimmer", which becomes a button here so that a
    // press on it reaches the panel.
    popup.root.Find("dimmer")->Add<engine::Button>().clicked.Connect(detail, &Panel::OnclickFillParentBtn);
    AddButton(popup.panel, "stash", {-230, -764},
              {.size = {440, 104}, .label = "Stash", .color = Berry, .icon = "battle_icons/reward_exp"})
        .clicked.Connect(detail, &Panel::ClickStashBtn);
    AddButton(popup.panel, "flip", {230, -764},
              {.size = {440, 104}, .label = "Stats / Skills", .color = Sky, .icon = "icons/refresh"})
        .clicked.Connect(detail, &Panel::Flip);
}

}  // namespace

Panel& BuildBeastInfoHomePanel(Node& parent) {
    const Popup popup =
        AddPopup(parent, "beast_detail", {.size = {1000, 1740}, .title = " ", .at = {0, -36}});
    // Switched off before the contents are added, so the popup is not shown half built.
    popup.root.SetActive(false);
    Panel::View view{.beastNameTxt = popup.title, .closeBtn = popup.close};
    view.abilityToolTip = BuildInfoBubble(popup.root, "trait_tip");
    view.toolTip = BuildSkillToolTip(popup.root);
    AddStage(popup.panel, view);
    // The popup's title and close button were made before the stage. Moving the stage to the front
    // of the sibling order puts it ahead of what the panel already held.
    view.beastBgImg->GetNode().SetSiblingIndex(0);
    view.damageValueTxt = AddTotal(popup.panel, "atk", -305);
    view.hpValueTxt = AddTotal(popup.panel, "hp", 0);
    view.defValueTxt = AddTotal(popup.panel, "def", 305);
    AddSkillPage(popup.panel, view);
    engine::Button& statPage = AddStatPage(popup.panel, view);
    AddGrowthRows(popup.panel, view);
    AddBurst(popup.panel, "merge", *view.levelUpBtn);
    AddBurst(popup.panel, "confetti", *view.evolveBtn);

    // The Panel goes on the root because the skill cards look for it among their parents when
    // pressed. This must come after the last change to `view`, which is moved from here.
    auto& detail = popup.root.Add<Panel>(std::move(view));
    Connect(popup, detail, statPage);
    return detail;
}

}  // namespace battle
