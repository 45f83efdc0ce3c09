/*
 * Drives one beast frame by frame: OnFrame looks for the nearest enemy it can hit, walks towards
 * it, and starts the Skill routine once it is in range. Skill paces the attacks, but the blow
 * itself falls when the strike animation raises its "shoot" event. Each finished animation starts
 * the next of its chain, and the end of the last sets _endAttackAnim, which both Skill and the
 * timed Skill2 routine wait for. BeastStatuses steps in through StopAttack, Pause and SetHeldPose,
 * and is asked each frame whether the beast is halted.
 */
#include "battle/entities/beast_conduct.h"

#include <algorithm>
#include <limits>

#include "battle/data/constant.h"
#include "battle/entities/beast_base.h"
#include "battle/entities/beast_statuses.h"
#include "battle/manager/game_manager.h"
#include "battle/skills/skill_base.h"
#include "engine/figure/figure.h"

namespace battle {
namespace {

// A higher track overrides a lower one.
enum Track { kAttackTrack, kMoveTrack, kDieTrack, kIdleTrack };

constexpr int kSkill2Star = 2;
constexpr float kTimedSkill2Seconds = 10;
constexpr float kChainPollSeconds = 0.2f;
constexpr float kPossessPollSeconds = 0.1f;

// Anything that does not move on the ground reaches flyers, whatever its class; a ground beast has
// to be of one of the shooting classes.
bool ReachesFlyers(const BeastTemplate& beast) {
    using enum BeastClass;
    constexpr std::array kShooters{Archer, Ranger, Mage, Gunner, Support};
    return beast.moveType != MoveType::Ground || std::ranges::count(kShooters, beast.beastClass) > 0;
}

float Forward(Team team) {
    return team == Team::My ? 1 : -1;
}

}  // namespace

void BeastConduct::OnCreate() {
    engine::Figure& figure = *_beast.parts.figure;
    figure.completed.Connect(*this, &BeastConduct::HandleAnimationOnComplete);
    figure.event.Connect(*this, &BeastConduct::HandleAnimationStateEvent);
}

// Skill2 loops until Reset stops it, so a second Begin without a Reset between would run two of
// them side by side.
void BeastConduct::Begin() {
    if (UsesTimedSkill2() && _beast.curStar >= kSkill2Star) StartRoutine(Skill2());
}

// The routines go first, so none can start an animation on the tracks being emptied. An emptied
// chain reports no end, which is why _endAttackAnim is set by hand; left false, it would keep
// CanAttack from ever letting a new chain start.
void BeastConduct::Reset() {
    StopAllRoutines();
    StopAttack();
    for (int track = 0; track < engine::Figure::kTrackCount; ++track)
        _beast.parts.figure->SetEmptyAnimation(track);
    _cntSkill01 = 0;
    _skill02Order = 0;
    _endAttackAnim = true;
    _walking = false;
}

void BeastConduct::Rest() {
    Reset();
    _beast.parts.figure->SetAnimation(kIdleTrack, Constant::AnimIdleName, true);
}

void BeastConduct::Die() {
    Reset();
    engine::Figure& figure = *_beast.parts.figure;
    // OnEndDieAnim has to be reached either way: at once when the figure has no such animation,
    // else from HandleAnimationOnComplete.
    if (!figure.HasAnimation(Constant::AnimDieName)) return _beast.OnEndDieAnim();
    figure.SetAnimation(kDieTrack, Constant::AnimDieName, false)->SetTimeScale(_beast.stats.animAttackTS);
}

// This also lifts a Pause, as the state returns to None. The animation under way plays on, but its
// "shoot" event finds no target and does nothing.
void BeastConduct::StopAttack() {
    _state = BeastState::None;
    _attackIE.Stop();
    _currentTaget = nullptr;
}

void BeastConduct::Pause() {
    StopAttack();
    // Set after StopAttack, which would otherwise overwrite it with None.
    _state = BeastState::Pause;
}

void BeastConduct::SetHeldPose(bool held) {
    // A dead beast gets the empty track even when held, since the idle track lies above the die
    // track and would cover the death animation.
    if (held && !_beast.isDie) {
        StopWalking();
        _beast.parts.figure->SetAnimation(kIdleTrack, Constant::AnimIdleName, false);
    } else {
        _beast.parts.figure->SetEmptyAnimation(kIdleTrack);
    }
}

void BeastConduct::OnFrame() {
    if (!_beast.IsAlive() || Battle().IsGameOver()) return;
    // Dropping the target also makes a waiting Skill routine give up at its next check.
    if (_beast.parts.statuses->IsHalted()) _currentTaget = nullptr;
    if (_beast.parts.statuses->IsHalted() || _state == BeastState::Pause) return;
    // The attack cycle owns a living target.
    if (_currentTaget && _currentTaget->IsAlive()) return;

    _currentTaget = nullptr;
    EntityBase* nearest = FindNearestTarget();
    // The distance is above 0 here, as FindNearestTarget skips whatever is level or behind. With
    // no enemy at all the beast walks on.
    if (nearest && DistanceAhead(*nearest) <= _beast.stats.attackRange) {
        Attack(*nearest);
    } else {
        Move();
    }
}

// Positive means ahead for either side. For a beast of the other team at x 5, a foe at x 3 gives
// (3 - 5) * -1 = 2. The current team is used, so a possessed beast looks the other way.
float BeastConduct::DistanceAhead(const EntityBase& entity) const {
    return (entity.Position().x - _beast.Position().x) * Forward(_beast.currentTeam);
}

EntityBase* BeastConduct::FindNearestTarget() const {
    EntityBase* nearest = nullptr;
    float minDistance = std::numeric_limits<float>::max();
    for (EntityBase* entity : Battle().GetEntityInTeam(OtherTeam(_beast.currentTeam), false)) {
        if (entity->IsFlying() && !ReachesFlyers(_beast.stats)) continue;
        const float distance = DistanceAhead(*entity);
        // Of two enemies at the same distance the later in the list wins, because an equal
        // distance is not skipped.
        if (distance <= 0 || distance > minDistance) continue;
        minDistance = distance;
        nearest = entity;
    }
    return nearest;
}

void BeastConduct::Move() {
    const float pace = _beast.parts.statuses->MoveFactor();
    if (_state != BeastState::Move) {
        _state = BeastState::Move;
        // This cuts an attack short, and the chain's last animation will never report.
        _beast.parts.figure->SetEmptyAnimation(kAttackTrack);
        _endAttackAnim = true;
    }
    // Skill2 can start a chain while the state stays Move. The walk animation then waits for the
    // chain to end, though the position keeps advancing.
    if (!_walking && _endAttackAnim) {
        _walking = true;
        _beast.parts.figure->SetAnimation(kMoveTrack, Constant::AnimMoveName, true);
    }
    // Set again each frame, so a slow that starts or ends shows in the stride at once.
    if (const auto walk = _beast.parts.figure->Current(kMoveTrack)) {
        walk->SetTimeScale(_beast.stats.animMoveTs * pace);
    }
    const float stride = _beast.stats.speed * pace * engine::DeltaTime() * Forward(_beast.currentTeam);
    GetNode().SetPosition(_beast.Position() + engine::Vec2{stride, 0});
}

void BeastConduct::StopWalking() {
    _walking = false;
    _beast.parts.figure->SetEmptyAnimation(kMoveTrack);
}

void BeastConduct::Attack(EntityBase& target) {
    _currentTaget = target;
    // When a target dies while Skill sleeps, a new one is stored here but no second routine
    // starts. Skill wakes, finds its old victim gone and resets the state, and the next frame
    // begins anew, so switching targets does not skip the wait between attacks.
    if (_state == BeastState::Attack) return;
    _state = BeastState::Attack;
    _attackIE.Stop();
    _attackIE = StartRoutine(Skill());
}

bool BeastConduct::CanKeepAttacking(const EntityBase& entity) const {
    const float distance = DistanceAhead(entity);
    return _state == BeastState::Attack && _currentTaget && entity.IsAlive() &&
           entity.currentTeam != _beast.currentTeam && distance > 0 && distance <= _beast.stats.attackRange;
}

bool BeastConduct::UsesTimedSkill2() const {
    return _beast.beastId == BeastId::GrooVine || _beast.beastId == BeastId::Circle;
}

bool BeastConduct::HasWoundedAlly() const {
    return std::ranges::any_of(Battle().GetBeastInTeam(_beast.currentTeam), [this](const BeastBase* ally) {
        return ally != &_beast && ally->curHp < ally->maxHP;
    });
}

bool BeastConduct::HasSomeoneToPossess() const {
    return std::ranges::any_of(
        Battle().GetBeastInTeam(OtherTeam(_beast.currentTeam)),
        [](const BeastBase* foe) { return foe->beastId != BeastId::Circle && !foe->IsPossessed(); });
}

engine::Routine BeastConduct::Skill() {
    StopWalking();
    // The loop holds on to the victim it began with, since _currentTaget may be changed or cleared
    // during the waits.
    const engine::Ref<EntityBase> victim = _currentTaget;
    while (victim && CanKeepAttacking(*victim)) {
        if (!CanAttack()) {
            co_await engine::Seconds(kChainPollSeconds);
            continue;
        }
        // With fakeSkill2 at 3, three chains of skill 1 are followed by one of skill 2. Merlinus
        // needs a wounded ally for his; without one he plays skill 1, and as the count was already
        // reset it stands at 1 again.
        bool second = _cntSkill01 >= Battle().settings.fakeSkill2 && _beast.curStar >= kSkill2Star &&
                      !UsesTimedSkill2();
        if (second) _cntSkill01 = 0;
        if (second && _beast.beastId == BeastId::Merlinus) second = HasWoundedAlly();
        if (!second) ++_cntSkill01;
        StartChain(second ? 2 : 1);
        // A rate of 2 waits half a second. If the chain takes longer, the loop polls until it is
        // over, so chains do not overlap.
        co_await engine::Seconds(1 / _beast.curAttackRate);
    }
    _currentTaget = nullptr;
    _state = BeastState::None;
}

engine::Routine BeastConduct::Skill2() {
    float delay = kTimedSkill2Seconds;
    for (;;) {
        co_await engine::Seconds(delay);
        co_await engine::Until([this] { return CanAttack(); });
        co_await engine::Until([this] { return !_beast.parts.statuses->IsHalted(); });
        const bool ready = _beast.beastId != BeastId::Circle || HasSomeoneToPossess();
        // A Circle with nobody to possess looks again after 0.1 seconds instead of losing a whole
        // turn of 10.
        delay = ready ? kTimedSkill2Seconds : kPossessPollSeconds;
        if (!ready) continue;
        StopWalking();
        StartChain(2);
    }
}

void BeastConduct::StartChain(int skillIndex) {
    _endAttackAnim = false;
    PlayAttackAnimation(Constant::SkillPairs.at(skillIndex - 1)[0]);
}

// The slow factor is read when an animation starts, so a slow that comes midway shows from the
// next animation of the chain.
void BeastConduct::PlayAttackAnimation(std::string_view animation) const {
    _beast.parts.figure->SetAnimation(kAttackTrack, animation, false)
        ->SetTimeScale(_beast.stats.animAttackTS * _beast.parts.statuses->AttackFactor());
}

void BeastConduct::HandleAnimationOnComplete(const engine::TrackEntry& entry) {
    // A copy, since the chain's next animation replaces the entry.
    const std::string animation(entry.Name());
    if (animation == Constant::AnimDieName) return _beast.OnEndDieAnim();
    for (int skill = 1; skill <= std::ssize(Constant::SkillPairs); ++skill)
        HandleAnimComplete(animation, skill);
}

void BeastConduct::HandleAnimComplete(std::string_view animation, int skillIndex) {
    const auto& [windUp, strike, recovery] = Constant::SkillPairs.at(skillIndex - 1);
    if (animation == windUp) PlayAttackAnimation(strike);
    if (animation == strike) PlayAttackAnimation(recovery);
    if (animation == recovery) _endAttackAnim = true;
}

void BeastConduct::HandleAnimationStateEvent(const engine::TrackEntry& entry, const std::string& event) {
    if (event != "shoot") return;
    if (!_currentTaget || !_beast.IsAlive() || Battle().settings.debug.offSkill0102) return;
    const std::string_view animation = entry.Name();
    // Just the middle animation of a chain fires a skill, and at the target of this moment, which
    // may differ from the one the chain began with.
    if (animation == Constant::SkillPairs[0][1]) OnSkill01(*_currentTaget);
    if (animation == Constant::SkillPairs[1][1]) OnSkill02(*_currentTaget);
}

void BeastConduct::OnSkill01(EntityBase& target) {
    _skill02Order = 0;
    if (_beast.parts.skill01) _beast.parts.skill01->Active(1, _beast, target);
}

void BeastConduct::OnSkill02(EntityBase& target) {
    // Counts the "shoot" events of skill 2 since the last skill 1 strike or Reset, so a strike
    // with several events passes 1, 2, 3 to the skill. GrooVine acts on the first alone.
    ++_skill02Order;
    if (_beast.beastId == BeastId::GrooVine && _skill02Order != 1) return;
    if (_beast.parts.skill02) _beast.parts.skill02->Active(_skill02Order, _beast, target);
}

}  // namespace battle
