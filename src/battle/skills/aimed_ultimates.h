#pragma once

#include "battle/skills/firing_skill.h"

// The ultimates that pick out enemies or help the own team.
namespace battle {

/// Three strokes on one enemy beast in view, or else on the nearest enemy.
class GladiusStrike : public FiringSkill {
public:
    void Passive(BeastBase& attacker) override;
};

/// Direct hits, each on any one of the enemies that were in view at the start.
class HitRandom : public FiringSkill {
public:
    explicit HitRandom(const platform::JsonView& row);

    void Passive(BeastBase& attacker) override { StartRoutine(Strike(attacker)); }

private:
    engine::Routine Strike(engine::Ref<BeastBase> attacker);

    int _numHit;
};

/// Delayed blasts, each on any one of the enemies that were in view at the start.
class SniperShot : public FiringSkill {
public:
    explicit SniperShot(const platform::JsonView& row);

    void Passive(BeastBase& attacker) override { StartRoutine(Mark(attacker)); }

private:
    engine::Routine Mark(engine::Ref<BeastBase> attacker);

    int _numHit;
};

/// Gives every attack of the own team one element for a time. `bulletPref` glows on the team meanwhile.
class ForestStrength : public FiringSkill {
public:
    explicit ForestStrength(const platform::JsonView& row);

    void Passive(BeastBase& /*attacker*/) override { StartRoutine(Empower()); }

private:
    engine::Routine Empower();
    engine::Routine Glow() const;

    Element _elementToChange;
    float _timeLife;
};

/// A shield on every other beast of the caster's side, which looks like `bulletPref`.
class LightOrb : public FiringSkill {
public:
    void Passive(BeastBase& attacker) override;
};

}  // namespace battle
