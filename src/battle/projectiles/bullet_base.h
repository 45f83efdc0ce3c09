#pragma once

#include <vector>

#include "battle/entities/entity_base.h"
#include "engine/physics/collider.h"

namespace battle {

/// What a skill hands to its projectile.
struct BulletParam {
    float speed = 0;  // World units a second.
    float range = 0;
    AttackerInfo attackerInfo;
    int targetIndex = -1;
    bool hitOnFoot = false;  // Its hits show at the victim's feet.
    engine::Ref<engine::Node>
        skill;  // The pooled ultimate that goes back to the pool with it. Never a beast.
};

/// What a designer sets on a projectile. Each kind reads the part that concerns it.
struct BulletSettings {
    const engine::Template* startEffPref = nullptr;
    const engine::Template* effPref = nullptr;
    const engine::Template* explosionEffPref = nullptr;
    std::vector<const engine::Template*> effPrefs;  // Of a blast, shown one after another.
    const engine::Template* bulletLifeStealPref = nullptr;
    float radius = 0.12f;             // Within which it touches an entity in flight.
    bool explodeOnLane = false;       // It touches nobody, and explodes where its flight ends.
    bool explodeWhenCollide = false;  // A piercing one ends at its first victim.
    EffectExplodeType effectExplodeType = EffectExplodeType::None;
};

/// A pooled projectile or area effect. Once set up it finds its victims, shows its effects, and in the end
/// hands those and itself back to the pool.
class BulletBase : public engine::Behaviour {
public:
    explicit BulletBase(const BulletSettings& settings) : _settings(settings) {}

protected:
    using Effect = engine::Ref<engine::ParticleSystem>;

    void Setup(Team team, engine::Vec2 startPoint, const BulletParam& param);
    bool FromLeft() const { return _bulletTeam == Team::My; }
    bool IsFoe(const EntityBase* entity) const;
    engine::Vec2 Position() const { return GetNode().Position(); }
    /// Moves to the centre point of that entity, unless it has died.
    void Follow(int worldIndex) const;

    /// Computes and applies one hit, each from the untouched record. Gives the damage dealt.
    BigInt Hit(EntityBase& victim, bool isSplash, bool onFoot = false) const;
    /// A splash hit on every foe in the shape that does not fly.
    void HitGround(const engine::Shape& shape, bool onFoot = false) const;

    /// Plays an effect facing the way this projectile does. Empty without a template.
    Effect ShowEffect(const engine::Template* effectPref, engine::Vec2 position);
    static void MoveEffect(const Effect& effect, engine::Vec2 position, float degrees = 0);
    static bool IsPlaying(const Effect& effect);
    /// Hands an effect back now, unless that has been done.
    void EndEffect(const Effect& effect);
    /// Shows an effect and waits until it has played to its end.
    engine::Routine PlayEffect(const engine::Template* effectPref, engine::Vec2 position);
    /// Hands back the effects that have stopped, and tells whether any is left.
    bool SweepEffects();

    /// Hands back its effects, the skill that it carries, and itself.
    void Release();
    engine::Routine ReleaseAfterEffects();

    const BulletSettings& _settings;
    Team _bulletTeam = Team::My;
    BulletParam _bulletParam;
    bool _isActive = false;  // False once it has hit or arrived.

private:
    /// The record of one hit. A projectile that carries an attack boost does no damage.
    AttackerInfo GetDamage(const EntityBase& victim) const;

    std::vector<Effect> _particles;
};

}  // namespace battle
