#pragma once

#include <vector>

#include "battle/entities/attack_records.h"
#include "engine/scene/node.h"

namespace engine {
class ParticleSystem;
}

namespace battle {

class BeastBase;
class HealthBar;

/// The tags of the entities' colliders, which lie on the entities' own nodes.
inline constexpr const char* kBeastTag = "Player";
inline constexpr const char* kGateTag = "Gate";

/// Anything on the field that can be hit: a beast or a gate. Positions are in world units.
class EntityBase : public engine::Behaviour {
public:
    engine::Ref<engine::Node> centerPoint;
    engine::Ref<HealthBar> healthBar;

    Element element = Element::None;
    Team currentTeam = Team::My;  // A possessed beast is on the other side for a time.
    int curIndex = 0;             // Its world index; 0 while it is not on the field.
    bool isDie = false;
    BigInt curHp;
    BigInt maxHP;
    BigInt curSubHp;  // A shield, spent before the hit points.
    BigInt maxSubHP;
    BigInt curDef;

    /// Null for a gate.
    virtual BeastBase* AsBeast() { return nullptr; }
    virtual bool IsFlying() const { return false; }
    /// On the field and not dying. A parked beast is not alive, although `isDie` is clear.
    bool IsAlive() const { return !isDie && curIndex != 0; }

    /// Where it stands.
    engine::Vec2 Position() const { return GetNode().Position(); }
    /// Where to aim: the middle of its body as it is posed now.
    virtual engine::Vec2 GetCenterWorldPos() const { return centerPoint->Position(); }
    /// The same as an offset from `centerPoint`, for an effect that hangs on something standing there.
    engine::Vec2 GetCenterLocalPos() const { return GetCenterWorldPos() - centerPoint->Position(); }

    /// Takes a hit whose damage has been computed. Gives 0 when it was refused, avoided or absorbed.
    virtual BigInt TakeDamage(AttackParam attackParam, bool isSplash) = 0;
    void AddHp(const BigInt& hp);

    /// Plays a pooled effect, turned to this entity's side. Unless `needRemove`, the entity releases it
    /// when it has stopped.
    engine::ParticleSystem& GenGraphicEffect(const engine::Template& effectPref, engine::Vec2 position,
                                             bool needRemove = false);

    void OnFrame() override;
    void OnHide() override;

protected:
    void Setup(int index, const BigInt& newHp, const BigInt& newSubHp, const BigInt& newDef);
    /// Its hit points are gone.
    virtual void Remove() = 0;

    /// Takes the amount from the shield if there is one, else from the hit points. Nothing carries over.
    void Lose(const BigInt& amount);
    /// Credits the attacker's tally, or its possessor's.
    static void BookDealt(const AttackerInfo& info, const BigInt& amount);
    void ShowHealthBar(const AttackParam& attackParam, bool isDodged);
    void ReleaseHitEffects();

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _hitGraphicEffects;
};

}  // namespace battle
