/*
 * Decides and carries out changes to the player's teams, slots and members, reading PlayerData at
 * each call and keeping no state here. Join, Leave and the two purchases check their own
 * conditions before acting, so a caller need not ask first. Membership and free slots refer to the
 * current team, which is why SelectTeam comes first when the save may lack one.
 */
#include "battle_menus/team/team_rules.h"

#include <algorithm>

#include "battle/data/beast_prefs.h"
#include "battle/data/constant.h"
#include "battle/rules/team_buff_helper.h"
#include "battle/save/player_data.h"
#include "battle_menus/common/purse.h"

namespace battle::TeamRules {
namespace {

// Null only in a damaged save.
SavedTeam* CurrentTeam() {
    PlayerData& player = PlayerData::instance();
    return player.FindTeam(player.CurrentTeam());
}

int OpenSlots() {
    return std::clamp(PlayerData::instance().OpenSlotAmount(), 0, kMaxSlots);
}

void AddTeam(int team) {
    PlayerData& player = PlayerData::instance();
    player.GetTeams().push_back({team});
    player.SaveTeams();
}

}  // namespace

bool HasTeam(int team) {
    return PlayerData::instance().FindTeam(team) != nullptr;
}

void SelectTeam(int team) {
    // Numbers such as 0 or 4 and an unbought team 3 all become team 1. Team 2 is free, so it is
    // created below when missing.
    if (team < TEAM_1 || team > TEAM_3 || (team == TEAM_3 && !HasTeam(team))) team = TEAM_1;
    if (!HasTeam(team)) AddTeam(team);
    PlayerData::instance().SetCurrentTeam(team);
}

bool IsMember(BeastId beastId) {
    const SavedTeam* team = CurrentTeam();
    return team && std::ranges::count(team->members, beastId) > 0;
}

int FreeSlots() {
    const SavedTeam* team = CurrentTeam();
    // Three open slots with five members would give -2, which is raised to 0. A missing team also
    // gives 0; CanJoin is then false, and so Join can use CurrentTeam() without a null check.
    return team ? std::max(OpenSlots() - static_cast<int>(team->members.size()), 0) : 0;
}

BeastTeam Bench() {
    BeastTeam beasts = PlayerData::instance().GetBeastTeamInfos();
    std::erase_if(beasts, [](const BeastRecord& beast) { return IsMember(beast->beastId); });
    return beasts;
}

bool CanJoin(const BeastTeamInfo& beast) {
    return !IsMember(beast.beastId) && beast.curStar >= 1 && FreeSlots() > 0;
}

bool Join(const BeastTeamInfo& beast) {
    if (!CanJoin(beast)) return false;
    CurrentTeam()->members.push_back(beast.beastId);
    PlayerData::instance().SaveTeams();
    return true;
}

bool Leave(BeastId beastId) {
    if (!IsMember(beastId)) return false;
    std::erase(CurrentTeam()->members, beastId);
    PlayerData::instance().SaveTeams();
    return true;
}

std::optional<int> NextSlotPrice() {
    // Prices are keyed by the number of the slot to open: with six open, this looks for 7.
    const auto price = Constant::slotPrices.find(OpenSlots() + 1);
    return price == Constant::slotPrices.end() ? std::nullopt : std::optional(price->second);
}

int ThirdTeamPrice() {
    return Constant::teamSlotPrices.at(TEAM_3);
}

bool BuySlot() {
    const auto price = NextSlotPrice();
    // TryPay stands last, so no gems are taken when there is no slot to sell.
    if (!price || !TryPay(CurrencyType::Gem, *price)) return false;
    PlayerData::instance().SetOpenSlotAmount(OpenSlots() + 1);
    return true;
}

bool BuyThirdTeam() {
    if (HasTeam(TEAM_3) || !TryPay(CurrencyType::Gem, ThirdTeamPrice())) return false;
    AddTeam(TEAM_3);
    return true;
}

std::vector<BuffSum> SumBuffs() {
    std::vector<BuffSum> sums;
    for (const BeastRecord& record : PlayerData::instance().GetBeastTeamInfos()) {
        if (!IsMember(record->beastId) || record->curStar < TeamBuffHelper::kUnlockStar) continue;
        const BeastTemplate& beast = BeastPrefs::Instance().GetBeastPref(record->beastId);
        if (beast.teamBuff == TeamBuff::None) continue;
        const int key = TeamBuffHelper::GenKey(beast.buffForElement, beast.buffForClass, beast.teamBuff);
        auto sum = std::ranges::find(sums, key, &BuffSum::key);
        // A new key starts at 0, so members worth 5 and 10 under one key give a single entry of
        // 15. The iterator is taken from insert because growing the vector invalidates the old
        // one.
        if (sum == sums.end()) sum = sums.insert(sums.end(), {.key = key});
        sum->value += beast.teamBuffValue;
    }
    return sums;
}

}  // namespace battle::TeamRules
