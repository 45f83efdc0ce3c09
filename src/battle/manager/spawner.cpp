#include "battle/manager/spawner.h"

#include <algorithm>

#include "battle/common/object_pool.h"
#include "battle/entities/beast_base.h"
#include "battle/entities/entity_templates.h"
#include "battle/entities/gate.h"
#include "battle/manager/game_manager.h"
#include "battle/rules/rolls.h"
#include "platform/clock.h"

namespace battle {
namespace {

constexpr int kEmptySideGateHp = 2000;

void ApplyTeamBuff(BeastBase& beast, const TeamBuffData& ownBuffs, const TeamBuffData& otherBuffs) {
    beast.IncrAtribute(TeamBuffHelper::SumFor(beast.stats, ownBuffs, otherBuffs));
}

}  // namespace

void Spawner::Reset() {
    StopAllRoutines();
    _members.clear();
    _gate = nullptr;
    // The pool has just taken the last gate away; until this side is fielded its drawing keeps the place.
    if (!_standIn) _standIn = AddGateStandIn(*GetNode().Parent(), _team, GatePosition());
    _standIn->SetActive(true);
}

void Spawner::Begin(BeastTeam members, TeamBuffData ownBuffs, TeamBuffData otherBuffs) {
    StartRoutine(GenBeasts(std::move(members), std::move(ownBuffs), std::move(otherBuffs)));
}

// The lists are taken by value so that the routine owns them; references could dangle once it is
// suspended and Begin has returned.
engine::Routine Spawner::GenBeasts(BeastTeam members, TeamBuffData ownBuffs, TeamBuffData otherBuffs) {
    co_await engine::NextFrame();
    _standIn->SetActive(false);
    const DebugSwitches& debug = Battle().settings.debug;
    if (_team == Team::My ? debug.offMy : debug.offEnemy) co_return;

    // Looked up before the loop, so that members listed ahead of the queen get the flag too.
    const bool hasFrostQueen = std::ranges::count(members, BeastId::FrostQueen, &BeastTeamInfo::beastId) > 0;
    for (const BeastRecord& info : members) {
        BeastBase& beast = GenBeast2(*info, ownBuffs, otherBuffs);
        if (hasFrostQueen) beast.perDmgWhenFreezeExplode = 1;
        _members.push_back({beast, info->fakeLane});
    }
    GenGate();
    // The state must be Start by now, or the loop ends at once and no beast is sent.
    while (Battle().IsPlaying()) {
        SendNext();
        co_await engine::Seconds(Battle().settings.spawnSeconds);
    }
}

BeastBase& Spawner::GenBeast2(const BeastTeamInfo& info, const TeamBuffData& ownBuffs,
                              const TeamBuffData& otherBuffs) const {
    BeastBase& beast = *ObjectPool::GetPooledObject(BeastObject(info.beastId)).Get<BeastBase>();
    beast.Setup(_team, info.curStar, info.curLevel);
    ApplyTeamBuff(beast, ownBuffs, otherBuffs);
    beast.Park();
    return beast;
}

// The gate is as strong as the side's average beast.
void Spawner::GenGate() {
    BigInt total;
    for (const Member& member : _members) total += member.beast->curHp;
    // Members with 100, 200 and 300 hit points give a gate of 200. An empty list is caught here to
    // avoid a division by zero, and its 0 becomes kEmptySideGateHp below.
    const BigInt average = _members.empty() ? BigInt() : total / _members.size();
    _gate = ObjectPool::GetPooledObject(GateObject(), GatePosition()).Get<Gate>();
    _gate->Setup(_team, average > 0 ? average : kEmptySideGateHp, Battle().AddEntity(*_gate));
}

void Spawner::SendNext() {
    std::vector<const Member*> waiting;
    for (const Member& member : _members) {
        const bool rested = platform::Now().SecondsSince(member.diedAt) > Battle().settings.respawnSeconds;
        if (member.beast->curIndex == 0 && rested) waiting.push_back(&member);
    }
    if (!waiting.empty()) ActiveBeastOnScreen(*PickRandom(waiting));
}

void Spawner::ActiveBeastOnScreen(const Member& member) const {
    GameManager& manager = Battle();
    BeastBase& beast = *member.beast;
    const std::vector<float>& lanes = beast.IsFlying() ? manager.Field().laneFly : manager.Field().laneGround;
    const bool fixed = !beast.IsFlying() && member.fakeLane != -1;
    // A fakeLane of -1 leaves the choice to PickLane, and flyers go there regardless of it. The
    // beast still has curIndex 0 here, so it is not counted among the occupants.
    const int lane = fixed ? member.fakeLane : PickLane(beast.IsFlying(), static_cast<int>(lanes.size()));
    beast.Active({GatePosition().x, lanes.at(lane)}, lane, manager.AddEntity(beast));
    manager.OnBeastEnter(beast);
}

// Counts this side's own beasts of the same kind, flying or ground. With 2, 0 and 0 occupants the
// fewest is 0, and the pick falls at random on lane 1 or 2. At least one lane is required, since
// an empty list has no minimum.
int Spawner::PickLane(bool flying, int laneCount) const {
    std::vector<int> occupants(laneCount);
    for (const Member& member : _members) {
        const BeastBase& beast = *member.beast;
        if (beast.curIndex != 0 && beast.IsFlying() == flying) ++occupants.at(beast.curLaneIndex);
    }
    const int fewest = std::ranges::min(occupants);
    std::vector<int> emptiest;
    for (int lane = 0; lane < laneCount; ++lane) {
        if (occupants[lane] == fewest) emptiest.push_back(lane);
    }
    return PickRandom(emptiest);
}

// The rest period starts here, when the dying is finished, not at the fatal hit.
void Spawner::OnBeastRemove(BeastBase& beast) {
    beast.Park();
    for (Member& member : _members) {
        if (member.beast == &beast) member.diedAt = platform::Now();
    }
}

engine::Vec2 Spawner::GatePosition() const {
    return _team == Team::My ? Battle().Field().myGate : Battle().Field().enemyGate;
}

}  // namespace battle
