/*
 * Draws an entity's hit points and shield, and pops the texts that rise from it. SetMaxHealth
 * stores the full values that SetHealth later divides by, so it has to run first for each new
 * life. Every SetHealth shows the bars and restarts the timer that hides them. The texts all go
 * through Pop, which picks their side and hands them to the pooled Critical, so they live on after
 * the bars are hidden.
 */
#include "battle/entities/health_bar.h"

#include "battle/common/big_integer_helper.h"
#include "battle/data/game_data.h"
#include "battle/entities/critical.h"
#include "battle/entities/entity_base.h"
#include "battle/scene/field_view.h"
#include "battle/scene/sorting_orders.h"
#include "core/theme/theme.h"

namespace battle {
namespace {

using BigIntegerHelper::Share;
using engine::Color;

constexpr Color kGreen{0, 1, 0};
constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f};
constexpr float kShownSeconds = 0.35f;
constexpr float kMessageDelay = 0.2f;

// A dark track named `name` and its fill.
engine::Image& AddBar(engine::Node& parent, const char* name, engine::Vec2 at, engine::Vec2 size) {
    using namespace Pawlind::theme;
    Node& track = AddPlate(parent, name, at, size, kNight).GetNode();
    // The fill is 6 units smaller than its track in both directions, so a track of 110 by 20 holds
    // a fill of 104 by 14 and shows as a rim around it.
    return AddPicture(track, "fill", {}, "battle_hud/bar_fill", size - Vec2{6, 6});
}

}  // namespace

void HealthBar::SetMaxHealth(const BigInt& health, Team curTeam, const BigInt& subHealth) {
    _maxHealth = health;
    _maxSubHealth = subHealth;
    _view.fill->SetFillAmount(1);
    _view.subFill->SetFillAmount(1);
    _view.fill->SetColor(curTeam == Team::My ? kGreen : kRed);
    _view.subFill->SetColor(curTeam == Team::My ? kBlue : kYellow);
    _view.subHealthBar->SetActive(!subHealth.IsZero());
    // The bars stay out of sight until the first SetHealth.
    _view.bars->SetActive(false);
}

void HealthBar::SetHealth(const BigInt& health, const BigInt& curSubHp) {
    _view.bars->SetActive(true);
    _view.subHealthBar->SetActive(curSubHp > 0);
    // Only one of the fills moves per call. While a shield is left, the hit points' fill keeps its
    // last length.
    if (curSubHp > 0) {
        _view.subFill->SetFillAmount(Share(curSubHp, _maxSubHealth));
    } else {
        _view.fill->SetFillAmount(Share(health, _maxHealth));
    }
    // Without stopping the earlier timer, a second hit 0.2 seconds after the first would see the
    // bars vanish at 0.35 seconds instead of 0.55.
    _hide.Stop();
    _hide = After(kShownSeconds, [this] { _view.bars->SetActive(false); });
}

void HealthBar::ShowDodge() const {
    Pop({.txt = "Doge", .color = kGreen});
    _view.bars->SetActive(false);
}

void HealthBar::ShowCritical(Element attackerElement, Element attackedElement) const {
    // When a picture is found for the pair of elements it replaces the word; an empty name leaves
    // the text showing.
    const std::string sprite =
        GameData::Instance().critSprites.GetCritSprite(attackerElement, attackedElement);
    Pop({.txt = "Crit", .sprite = sprite, .color = kRed});
}

void HealthBar::OnSpecialSkill(AbilityType specialSkill) const {
    const DesSprite* ability = GameData::Instance().monsterDesSprites.GetAbilityDesSprite(specialSkill);
    if (ability) PushMessage(ability->title);
}

void HealthBar::PushMessage(const std::string& message) const {
    if (message.empty()) return;
    Pop({.txt = message, .color = kYellow, .delay = kMessageDelay});
}

void HealthBar::Pop(Critical::Look look) const {
    // An attacker's text and its victim's pop at once when the two stand close; each keeps to the back of
    // its own bar, so they stand side by side instead of on top of each other. Our side faces right.
    const auto* owner = GetNode().Parent() ? GetNode().Parent()->Get<EntityBase>() : nullptr;
    if (owner) look.side = owner->currentTeam == Team::My ? -1 : 1;
    Critical::Pop(GetNode().Position(), look);
}

HealthBar& BuildHealthBar(engine::Node& entity, engine::Vec2 at, float width) {
    engine::Node& root =
        entity.AddChild("health_bar", at).SetSortingOrder(kHealthBarOrder).SetScale(kUnzoomed);
    // The bars get a node of their own so that hiding them leaves the root active, along with
    // whatever else hangs on it.
    engine::Node& bars = root.AddChild("bars");
    engine::Image& subFill = AddBar(bars, "shield", {0, 14}, {width, 16});
    engine::Image& fill = AddBar(bars, "hp", {}, {width, 20});
    // The shield is switched by its track, the fill's parent, so that both disappear together.
    return root.Add<HealthBar>(HealthBar::View{bars, fill, subFill.GetNode().Parent(), subFill});
}

}  // namespace battle
