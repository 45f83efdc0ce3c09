#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/physics/body.h"
#include "engine/scene/node.h"

namespace Pawlind {

/// A coin, medal or gem that hops out of the enemy, lies a moment, flies to its counter and hides.
class CoinRewardFX : public engine::Behaviour {
public:
    explicit CoinRewardFX(engine::Body& body) : _body(body) {}

    /// Between two points in world units.
    void ShowFX(engine::Vec2 position, engine::Vec2 target);

private:
    engine::Routine Flight(engine::Vec2 target);

    engine::Ref<engine::Body> _body;
};

/// The drops and floating numbers around the enemy. They are only for show: when all of a kind are in use,
/// the next is left out.
class EnemyEffects : public engine::Behaviour {
public:
    /// The drops are the children of `pool`, hidden while idle.
    struct Drops {
        engine::Ref<engine::Node> pool;
        engine::Ref<engine::Node> target;
    };

    struct View {
        engine::Ref<engine::Node> enemy;
        engine::Ref<engine::Node> numbers;
        /// The numbers rise no higher than its foot.
        engine::Ref<engine::Node> healthBar;
        /// While it shows, the numbers keep clear of it.
        engine::Ref<engine::Node> skillButton;
        Drops coins;
        Drops medals;
        Drops gems;
    };

    static constexpr float kNumberSeconds = 0.5F;
    /// How far a number rises while it shows, in canvas units.
    static constexpr float kNumberRise = 60;

    explicit EnemyEffects(View view) : _view(std::move(view)) {}

    void ShowTextDmg(engine::Color color, const std::string& dmg);
    void ShowHit(int catId) const;
    void ShowCoinFX() const { ShowDrop(_view.coins); }
    void ShowMedalFX() const { ShowDrop(_view.medals); }
    void ShowGemFX() const { ShowDrop(_view.gems); }

private:
    static void ShowDrop(const Drops& drops);
    /// A point on the enemy at random, where a hit shows.
    engine::Vec2 PointOnEnemy() const;
    /// A place of its own for a number, or none while every place holds one.
    std::optional<engine::Vec2> PlaceForNumber(engine::Node& number);

    View _view;
    /// The number that rises from each place, by rows from the top.
    std::array<engine::Ref<engine::Node>, 6> _placed;
};

}  // namespace Pawlind
