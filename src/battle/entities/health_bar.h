#pragma once

#include <string>

#include "battle/data/records.h"
#include "battle/entities/critical.h"
#include "engine/scene/node.h"

namespace engine {
class Image;
}

namespace battle {

/// The bars of hit points and shield above an entity, shown for a moment after each hit, and the source of
/// the texts that rise from it.
class HealthBar : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Node> bars;
        engine::Ref<engine::Image> fill;
        engine::Ref<engine::Node> subHealthBar;
        engine::Ref<engine::Image> subFill;
    };

    explicit HealthBar(View view) : _view(std::move(view)) {}

    /// Fills the bars in the side's colours, and hides them.
    void SetMaxHealth(const BigInt& health, Team curTeam, const BigInt& subHealth);
    /// Shows the shield's bar while there is a shield, otherwise moves the bar of hit points.
    void SetHealth(const BigInt& health, const BigInt& curSubHp);

    void ShowDodge() const;
    void ShowCritical(Element attackerElement, Element attackedElement) const;
    /// Pops the title of an ability.
    void OnSpecialSkill(AbilityType specialSkill) const;
    void PushMessage(const std::string& message) const;

private:
    /// A text at the bar, laid out on the side away from the foes that its owner faces.
    void Pop(Critical::Look look) const;

    View _view;
    engine::RoutineHandle _hide;
    BigInt _maxHealth;
    BigInt _maxSubHealth;
};

/// `at` and `width` are in canvas units.
HealthBar& BuildHealthBar(engine::Node& entity, engine::Vec2 at, float width);

}  // namespace battle
