/*
 * Prices levels by one closed formula, and builds a stage's team with the same star and level for
 * each beast.
 */
#include "battle/rules/level_helper.h"

#include "battle/data/game_data.h"

namespace battle::LevelHelper {

BigInt ExpNeedForNextLevel(const BigInt& curLevel, const BigInt& nextLevel) {
    return ExpWhenStash(nextLevel) - ExpWhenStash(curLevel);
}

BigInt ExpWhenStash(const BigInt& curLevel) {
    // Level 2 holds 24 and level 3 holds 42, so that step costs 18.
    return 2 * curLevel * (curLevel + 4);
}

BeastTeam GetStageEnemies(int stage) {
    const EnemyData& enemies = GameData::Instance().stageDatas.GetStageData(stage).enemyData;
    BeastTeam team;
    for (const BeastId beastId : enemies.Roster()) {
        team.push_back(MakeBeastRecord(beastId, enemies.star, enemies.level));
    }
    return team;
}

}  // namespace battle::LevelHelper
