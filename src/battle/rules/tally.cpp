/*
 * Counts the own beasts lost, turns that count into stars and sorts one side's rows, working on a
 * copy that leaves the caller's tally as it was.
 */
#include "battle/rules/tally.h"

#include <algorithm>

namespace battle {

int CountLost(const Tally& tally) {
    return static_cast<int>(std::ranges::count_if(
        tally, [](const BeastInfoItem& row) { return row.curTeam == Team::My && row.isDie; }));
}

int StarsForLosses(int lost) {
    // A single loss already costs the third star.
    if (lost == 0) return 3;
    return lost < 3 ? 2 : 1;
}

Tally Ranked(const Tally& tally, Team team, bool byDamageDealt) {
    Tally rows = tally;
    std::erase_if(rows, [team](const BeastInfoItem& row) { return row.curTeam != team; });
    std::ranges::stable_sort(rows, std::greater<>(),
                             byDamageDealt ? &BeastInfoItem::damage : &BeastInfoItem::damaged);
    return rows;
}

}  // namespace battle
