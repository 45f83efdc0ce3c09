#pragma once

#include <optional>
#include <vector>

#include "battle/data/beast_team_info.h"

/// The rules of editing the current team. Each change is saved at once.
namespace battle::TeamRules {

inline constexpr int TEAM_1 = 1;
/// The one team that has to be bought.
inline constexpr int TEAM_3 = 3;
inline constexpr int kMaxSlots = 10;

bool HasTeam(int team);
/// Makes it the current team. In place of one that is neither free nor bought it takes the first.
void SelectTeam(int team);

bool IsMember(BeastId beastId);
int FreeSlots();
/// The beasts that are not members, in the order they were obtained.
BeastTeam Bench();
/// It takes a star, a free slot and not being a member already.
bool CanJoin(const BeastTeamInfo& beast);
bool Join(const BeastTeamInfo& beast);
/// False for a beast that was no member.
bool Leave(BeastId beastId);

/// In gems; none when all the slots are open.
std::optional<int> NextSlotPrice();
int ThirdTeamPrice();
/// These two are false, with nothing spent, without the gems or with nothing left to buy.
bool BuySlot();
/// The new team is empty.
bool BuyThirdTeam();

/// The sum of the members' buffs under one key of TeamBuffHelper.
struct BuffSum {
    int key = -1;
    float value = 0;
};
/// Of the members with four stars or more, in the order in which they were obtained.
std::vector<BuffSum> SumBuffs();

}  // namespace battle::TeamRules
