#pragma once

#include "battle/data/sprite_tables.h"
#include "battle/data/stage_datas.h"

namespace battle {

/// The battle mode's tables, which never change while the game runs.
struct GameData {
    StageDatas stageDatas;
    ChapterDatas chapterDatas;
    RewardSprites rewardSprites;
    MonsterDesSprites monsterDesSprites;
    StatusSprites statusSprites;
    CritSprites critSprites;

    /// The packaged tables, read and checked at their first use.
    static const GameData& Instance();
    /// Starts the clock of the play tickets for a player who has never had one.
    static void OnEnable();
};

}  // namespace battle
