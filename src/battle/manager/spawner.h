#pragma once

#include <vector>

#include "battle/rules/team_buff_helper.h"
#include "engine/scene/node.h"
#include "platform/date_time.h"

namespace battle {

class BeastBase;
class Gate;

/// Fields one side: it makes the side's beasts and its gate, then sends a waiting beast onto the least
/// crowded lane every two seconds. A fallen beast may return after a minute.
class Spawner : public engine::Behaviour {
public:
    explicit Spawner(Team team) : _team(team) {}

    /// Stops, and forgets the last battle.
    void Reset();
    void Begin(BeastTeam members, TeamBuffData ownBuffs, TeamBuffData otherBuffs);
    /// Parks a beast that has finished dying.
    void OnBeastRemove(BeastBase& beast);

    /// Null until the side has been fielded.
    Gate* GetGate() const { return _gate.Get(); }

private:
    struct Member {
        engine::Ref<BeastBase> beast;
        int fakeLane = -1;
        platform::DateTime diedAt;  // By the wall clock, so a pause counts toward its return.
    };

    engine::Routine GenBeasts(BeastTeam members, TeamBuffData ownBuffs, TeamBuffData otherBuffs);
    BeastBase& GenBeast2(const BeastTeamInfo& info, const TeamBuffData& ownBuffs,
                         const TeamBuffData& otherBuffs) const;
    void GenGate();
    void SendNext();
    void ActiveBeastOnScreen(const Member& member) const;
    int PickLane(bool flying, int laneCount) const;
    engine::Vec2 GatePosition() const;

    Team _team;
    std::vector<Member> _members;
    engine::Ref<Gate> _gate;
    engine::Ref<engine::Node> _standIn;
};

}  // namespace battle
