/*
 * Skills that send projectiles from the beast's bones or across the field. NormalShoot and
 * BloosLust fix the curve at the moment of the attack and leave the shots to a Burst routine,
 * which makes a new record for each. BeeSwarm and DarkStrike shoot once, within the call. Only
 * DarkStrike passes the skill's object on to its projectile.
 */
#include "battle/skills/shooting_skills.h"

#include "battle/manager/game_manager.h"
#include "engine/scene/read_point.h"
#include "platform/json.h"

namespace battle {
namespace {

using engine::ReadOptionalPoint;
using engine::Ref;
using engine::Routine;
using engine::Vec2;
using platform::JsonView;

constexpr int kBothTips = 3;
constexpr float kSecondsBetweenBats = 0.2f;

}  // namespace

NormalShoot::NormalShoot(const JsonView& row)
    : _skillIndex(row.IntOr("skillIndex", 1)),
      _gunTipIndex(row.IntOr("gunTipIndex", 1)),
      _numHit(row.IntOr("numHit", 1)),
      _tips{{{1, "gun_tip1", ReadOptionalPoint(row, "offsetStartPos"), row.FloatOr("offsetGunTip1", 0)},
             {2, "gun_tip2", ReadOptionalPoint(row, "offsetStartPosGT2"), row.FloatOr("offsetGunTip2", 0)}}},
      _hitOnFoot(row.BoolOr("hitOnFoot", false)),
      _fixOrderOffset(row.BoolOr("fixOrderOffset", false)),
      _allGunTipOrder(row.BoolOr("allGunTipOrder", false)),
      _shootOnLine(row.BoolOr("shootOnLine", false)) {
    // Another number would match neither tip in Fires, and the skill would never shoot.
    if (_gunTipIndex < 1 || _gunTipIndex > kBothTips) row["gunTipIndex"].Fail("must be 1, 2 or 3");
}

SkillNeeds NormalShoot::Needs() const {
    SkillNeeds needs{.skillIndex = _skillIndex};
    for (const GunTip& tip : _tips) {
        // Passing the tip's own number as the order makes the parity test succeed, so tips that
        // take turns are both listed.
        if (Fires(tip, tip.number)) needs.bones.push_back(tip.bone);
    }
    return needs;
}

// With a single tip the order plays no part. With both, they fire together, or in turns if
// _allGunTipOrder is set: order 3 is odd and fires tip 1, order 4 fires tip 2.
bool NormalShoot::Fires(const GunTip& tip, int order) const {
    if (_gunTipIndex != kBothTips) return _gunTipIndex == tip.number;
    return !_allGunTipOrder || order % 2 == tip.number % 2;
}

void NormalShoot::Active(int order, BeastBase& attacker, EntityBase& target) {
    const Vec2 aim = target.centerPoint->Position();
    // Offsets are written for the own side and mirrored in x for the other: (0.5, 0.2) becomes
    // (-0.5, 0.2).
    const Vec2 facing{attacker.currentTeam == Team::My ? 1.f : -1.f, 1};
    // The lift of the curve grows with the order, so a tip's lift of 0.4 gives 1.2 at order 3.
    // With _fixOrderOffset it stays 0.4.
    const float lifts = _fixOrderOffset ? 1 : static_cast<float>(order);
    for (const GunTip& tip : _tips) {
        const auto bone = attacker.BonePosition(tip.bone);
        // A missing bone skips only its own tip; the other can still fire.
        if (!bone || !Fires(tip, order)) continue;
        const Vec2 start = *bone + tip.offset * facing;
        // On a line, the shot keeps the height of its start and takes only x from the target.
        const Vec2 end{aim.x, _shootOnLine ? start.y : aim.y};
        // The target goes along as an index, not as a reference, because the burst outlasts this
        // call.
        StartRoutine(Burst(attacker, Curve::Between(start, end, lifts * tip.lift), target.curIndex));
    }
}

Routine NormalShoot::Burst(Ref<BeastBase> attacker, Curve curve, int targetIndex) {
    // Read once, so a change of the rate during the burst does not alter its pauses.
    const float rate = attacker->curAttackRate;
    for (int i = 0; i < _numHit; ++i) {
        // The first shot leaves at once. The pause is rounded down to hundredths: a rate of 1 with
        // 3 shots gives 0.33 seconds, so the last one leaves after 0.66.
        if (i > 0) co_await engine::Seconds(std::floor(rate / static_cast<float>(_numHit) * 100) / 100);
        Shoot(attacker->currentTeam, curve,
              {.attackerInfo = Record(*attacker, _skillIndex, Combo::On),
               .targetIndex = targetIndex,
               .hitOnFoot = _hitOnFoot});
    }
}

EntityBase* NormalShoot::GetWeaknessEnemy(Team teamAttacker) {
    const auto enemies = Battle().GetEntityInTeam(OtherTeam(teamAttacker), false);
    const auto weakest = std::ranges::min_element(enemies, [](const EntityBase* a, const EntityBase* b) {
        // Compares the shares of health without dividing: 30 of 100 against 20 of 50 gives 1500 <
        // 2000, so the first is weaker although it has more points left. This holds as long as
        // maxHP is positive.
        return a->curHp * b->maxHP < b->curHp * a->maxHP;
    });
    // With no enemies there is no minimum to dereference.
    return weakest == enemies.end() ? nullptr : *weakest;
}

BeeSwarm::BeeSwarm(const JsonView& row)
    : _skillIndex(row.IntOr("skillIndex", kUltimateIndex)), _gunTipIndex(row.IntOr("gunTipIndex", 1)) {}

// The projectile is never given this skill's object to hand back, because here that is the beast.
void BeeSwarm::Active(int /*order*/, BeastBase& attacker, EntityBase& /*target*/) {
    // The fallback for a beast without the bone: the swarm then starts behind its side's gate.
    // Otherwise it starts at the tip and flies level to the same far x.
    Curve curve = AcrossField(attacker.currentTeam);
    if (const auto tip = attacker.BonePosition("gun_tip" + std::to_string(_gunTipIndex))) {
        curve = Curve::Between(*tip, {curve.target.x, tip->y});
    }
    Shoot(attacker.currentTeam, curve, {.attackerInfo = Record(attacker, _skillIndex, Combo::On)});
}

void DarkStrike::Passive(BeastBase& attacker) {
    // The path is that of Team::My whichever side the attacker is on, while the projectile still
    // belongs to the attacker's team.
    Shoot(attacker.currentTeam, AcrossField(Team::My),
          {.attackerInfo = Record(attacker, _skillIndex, Combo::Off), .skill = GetNode()});
}

BloosLust::BloosLust(const JsonView& row) : _numHit(row.IntOr("numHit", 1)) {}

void BloosLust::Active(int /*order*/, BeastBase& attacker, EntityBase& target) {
    if (const auto start = attacker.BonePosition(kBone)) {
        // The aim is taken now, so later shots of the burst do not follow a target that moves.
        StartRoutine(Burst(attacker, Curve::Between(*start, target.centerPoint->Position())));
    }
}

Routine BloosLust::Burst(Ref<BeastBase> attacker, Curve curve) {
    for (int i = 0; i < _numHit; ++i) {
        // Three shots leave at about 0, 0.2 and 0.4 seconds, and none of them counts toward the
        // combo.
        Shoot(attacker->currentTeam, curve, {.attackerInfo = Record(*attacker, kSkillIndex, Combo::Off)});
        co_await engine::Seconds(kSecondsBetweenBats);
    }
}

}  // namespace battle
