/*
 * Builds the enemy's part of the main screen: its figure, the banner with health and level, the
 * reward and skill buttons, and the pools of drops and numbers. The helpers fill one
 * EnemyManager::View between them, which BuildEnemy finally moves into the manager. Texts that
 * depend on the enemy stay empty here, and the manager writes them whenever it shows one.
 */
#include "core/theme/theme.h"
#include "engine/figure/figure.h"
#include "engine/ui/pointer.h"
#include "merge/enemies/enemy_effects.h"
#include "merge/enemies/enemy_manager.h"
#include "merge/hud/ui_manager.h"
#include "merge/main_plan.h"

namespace Pawlind {
namespace {

using namespace theme;
using engine::Ease;
using MainPlan::FromTop;

constexpr float kBarRow = FromTop(252);
// The bar is 540 wide and ends at 270, so the 104-wide medallion and gift button, centred at 296
// on either side, overlap its ends by 26 units.
constexpr float kBarEnd = 296;
constexpr float kEnemyScale = 0.82F;
// Blows land around this height over its feet.
constexpr float kWaist = 70;
// For each pool, the most that can show at once. EnemyEffects takes the first hidden child, and
// leaves the effect out when there is none.
constexpr int kPoolSize = 31;

engine::Image& AddRing(Node& parent, std::string name, float size, Color color) {
    engine::Image& ring = AddPicture(parent, std::move(name), {}, "ui/disc", {size, size});
    ring.SetFill(engine::FillMethod::Radial).SetColor(color);
    return ring;
}

// A medallion whose rim fills clockwise. The caller adds what lies in its middle.
engine::Image& AddDial(Node& dial, Color rim, Color middle) {
    // The node needs its size before this call, and only the width counts. At 104 the discs
    // measure 104, 94, 94, 76 and 70, so the filling rim shows 9 units wide between outlines of 5
    // and 3.
    const float size = dial.Size().x;
    AddPicture(dial, "edge", {}, "ui/disc", {size, size}).SetColor(kInk);
    AddPicture(dial, "track", {}, "ui/disc", {size - 10, size - 10}).SetColor(kSoftInk);
    engine::Image& fill = AddRing(dial, "progress", size - 10, rim);
    AddPicture(dial, "inner_edge", {}, "ui/disc", {size - 28, size - 28}).SetColor(kInk);
    AddPicture(dial, "middle", {}, "ui/disc", {size - 34, size - 34}).SetColor(middle);
    return fill;
}

void AddBanner(Node& arena, EnemyManager::View& view) {
    view.name = AddLabel(arena, "enemy_name", {0, FromTop(182)}, "", {.style = Title, .size = {600, 0}});
    view.healthBar = AddProgressBar(arena, "enemy_health", {0, kBarRow}, {.size = {540, 56}, .color = Berry});
    Node& level = arena.AddChild("enemy_level", {-kBarEnd, kBarRow}, {104, 104});
    // The manager fills this rim as the enemy loses health: at a quarter of its health left it
    // stands at 0.75.
    view.levelProgress = AddDial(level, kHoney, kNight);
    view.level = AddLabel(level, "number", {}, "", {.style = Number, .outline = kNight});
}

void AddRewardButton(Node& arena, UIManager& hud) {
    Node& button = arena.AddChild("enemy_rewards", {kBarEnd, kBarRow}, {104, 104});
    AddPicture(button, "face", {}, Art("round", Honey), button.Size());
    AddIcon(button, "icon", {0, 5}, "icons/gift", 68);
    // The tooltip is held, not toggled: pressing opens it and letting go ends it.
    auto& press = button.Add<engine::PressArea>();
    press.pressed.Connect(hud, [&hud] { hud.OnClickTooltipEnemy(); });
    press.released.Connect(hud, [&hud] { hud.OnUpTooltipEnemy(); });
}

void AddSkillButton(Node& arena, EnemyManager::View& view) {
    Node& button = arena.AddChild("enemy_skill", {196, FromTop(336)}, {90, 90});
    // The manager hides this node for enemies that do not heal, and EnemyEffects keeps its numbers
    // off it while it shows.
    view.skillButton = button;
    view.healCountdown = AddDial(button, kLeaf, kCream);
    AddIcon(button, "icon", {}, "icons/heart", 46);

    // A child of the arena rather than of the button, so its place is given in the arena's units.
    // It ignores the pointer and thus takes no presses from what it covers.
    Node& tip = AddPicture(arena, "skill_tip", {60, FromTop(470)}, "ui/toast", {640, 160}).GetNode();
    tip.SetSortingOrder(kPopupOrder).SetIgnoresPointer(true).SetActive(false);
    view.skillText = AddLabel(tip, "text", {0, 4}, "",
                              {.style = Number, .size = {570, 120}, .fontSize = 34, .outline = kNight});
    auto& press = button.Add<engine::PressArea>();
    press.pressed.Connect(tip, [&tip] { tip.SetActive(true); });
    press.released.Connect(tip, [&tip] { tip.SetActive(false); });
}

Node& AddDrops(Node& effects, std::string name, const std::string& icon, float size) {
    Node& pool = effects.AddChild(std::move(name));
    for (int i = 0; i < kPoolSize; ++i) {
        Node& drop = AddIcon(pool, "drop", {}, icon, size).GetNode().SetActive(false);
        // CoinRewardFX steers this body, so it is made first. Its floor is in world units, hence
        // the division; i % 5 puts it 8, 18, 28, 38 or 48 canvas units below the enemy's feet.
        auto& body = drop.Add<engine::Body>();
        // They come to rest at different depths of the clearing.
        body.floor =
            (MainPlan::kEnemyFeet - 8 - static_cast<float>(i % 5) * 10) / engine::kCanvasUnitsPerWorldUnit;
        drop.Add<CoinRewardFX>(body);
    }
    return pool;
}

Node& AddNumbers(Node& effects) {
    // ShowTextDmg hides the number after this same time, so the clip ends just as its node goes
    // idle.
    constexpr float kEnd = EnemyEffects::kNumberSeconds;
    Node& pool = effects.AddChild("numbers");
    for (int i = 0; i < kPoolSize; ++i) {
        Node& number = pool.AddChild("number").SetActive(false);
        Node& text =
            AddLabel(number, "text", {}, "", {.style = Number, .fontSize = 46, .outline = kWhite}).GetNode();
        // The clip moves the text inside its node, which leaves the node's own position to
        // ShowTextDmg. The text pops to full size by 0.14 s, rises 60 units over the whole 0.5 s
        // and fades from 0.34 s on.
        number.Add<engine::Animator>().AddState(
            "show", engine::Clip(kEnd)
                        .Scale(text, {{0, 0.5F}, {0.14F, 1, Ease::OutBack}})
                        .Move(text, {{0, {}}, {kEnd, {0, EnemyEffects::kNumberRise}, Ease::OutQuad}})
                        .Alpha(text, {{0.34F, 1}, {kEnd, 0}}));
    }
    return pool;
}

EnemyEffects& AddEffects(Node& arena, Node& enemy, const EnemyManager::View& banner, const HudView& hud) {
    Node& effects =
        AddLayer(arena, "enemy_effects").SetSortingOrder(kBoardEffectOrder).SetIgnoresPointer(true);
    // A node of its own marks where blows land, 70 units above the enemy's origin. As it is not a
    // child of the enemy, the enemy's scale does not shrink that height.
    EnemyEffects::View view{.enemy = effects.AddChild("enemy_waist", enemy.LocalPosition() + Vec2{0, kWaist}),
                            .healthBar = banner.healthBar->GetNode(),
                            .skillButton = banner.skillButton};
    // Each pool is paired with the HUD icon that its drops fly to, so the HUD's view must be
    // filled before the enemy is built.
    view.coins = {AddDrops(effects, "coins", "icons/soul", 52), hud.soulIcon};
    view.medals = {AddDrops(effects, "medals", "icons/merge_medal", 72), hud.autoMerge->Icon().GetNode()};
    view.gems = {AddDrops(effects, "gem_drops", "icons/gem", 60), hud.gemIcon};
    view.numbers = AddNumbers(effects);
    return effects.Add<EnemyEffects>(std::move(view));
}

}  // namespace

EnemyManager& BuildEnemy(Node& arena, UIManager& hud) {
    EnemyManager::View view;
    Node& enemy = arena.AddChild("enemy", {0, MainPlan::kEnemyFeet - 14}).SetScale(kEnemyScale);
    view.monster = enemy.Add<engine::Figure>();
    AddBanner(arena, view);
    AddRewardButton(arena, hud);
    AddSkillButton(arena, view);
    // Comes after the banner and the skill button, because the effects take the health bar and
    // that button from the view.
    view.effects = AddEffects(arena, enemy, view, hud.View());
    // Goes last: the manager's OnCreate already shows an enemy and may start a kill sequence,
    // which uses the figure, the banner and the effects.
    return arena.Add<EnemyManager>(std::move(view));
}

}  // namespace Pawlind
