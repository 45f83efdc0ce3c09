/*
 * Brings the game to the tile levels and gives tests their basic actions. The constructor logs in
 * and loads the tile scene; Play builds a flat board and hands it to Continue, which saves it and
 * enters the level through the interface.
 */
#include "tile/tile_fixture.h"

#include "core/defs/string_define.h"
#include "core/sound/sound_manager.h"
#include "drive/login.h"
#include "engine/scene/scene_manager.h"
#include "tile/list/level_controller.h"

namespace Mosaro {

TileTest::TileTest() {
    drive::LogIn(driver, "cat@example.com", "sardines");
    engine::Scenes().Load(Pawlind::StringDefine::SCENE_TILE, engine::LoadMode::Additive);
    Pawlind::SoundManager::Instance()->MuteMainGame(true);
    driver.Wait(0.3);
}

std::vector<int> TileTest::BarTypes() {
    std::vector<int> types;
    for (const TileData& tile : Game().GetBar().Contents()) types.push_back(tile.type);
    return types;
}

void TileTest::Press(const std::string& target) {
    driver.Tap(target);
    driver.Wait(0.6);
}

void TileTest::TapTile(int id, double seconds) {
    const TileController* tile = GetTileInListById(id, Game().GetBoard().OnBoard());
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(tile) << id;
    driver.TapAt(engine::WorldToCanvas(tile->GetNode().Position()));
    driver.Wait(seconds);
}

void TileTest::Play(const std::vector<int>& types, const std::vector<Goal>& goals) {
    ContinueData saved{.remainTime = 300, .complete = 1, .items = goals};
    for (int id = 0; id < std::ssize(types); ++id) {
        const int row = id / 9;
        // Id 10 falls in row 1 at (-300, -100); a row runs from -400 to 400.
        saved.listAllTile.push_back({id, types[id], 0, {id % 9 * 100.f - 400, row * -100.f}});
    }
    Continue(saved);
}

void TileTest::Continue(const ContinueData& saved) {
    // Saved before the list is shown and the level entered, so that there is a game to continue.
    LevelFiles(1).SaveContinue(saved);
    LevelController::Instance()->Show();
    Press("level1/play");
    Press("continue");
}

}  // namespace Mosaro
