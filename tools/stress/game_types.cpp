#include "stress/game_types.h"

#include "drive/tour.h"
#include "drive/way_back.h"
#include "stress/launch.h"

namespace stress {

void Enter(drive::Driver& driver, GameType type) {
    StillAlive();
    drive::ReturnToBoard(driver);
    if (type == GameType::Merge) return;
    try {
        const char* battleStop = driver.Dice().Value() < 0.5f ? "map" : "stages";
        drive::GoTo(driver, type == GameType::Tile ? "tile_levels" : battleStop);
    } catch (const drive::CommandError&) {
        // It is locked, or a lesson has taken over. A dead end shows at the next return to the board.
    }
}

}  // namespace stress
